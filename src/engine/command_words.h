#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command text split into words as a POSIX shell splits words and quotes, and nothing more:
// blanks (spaces, tabs, newlines) part words; single quotes keep everything up to the next one;
// double quotes keep everything but a backslash before $ ` " \ or a newline; outside quotes a
// backslash keeps the next character as it is, and a backslash before a newline joins the
// lines. Nothing is expanded: $, `, ~, * and ; are letters like any other, since the words go
// to a program started without a shell. Nothing when a quote is left open or the text ends in
// a lone backslash.
std::optional<std::vector<std::string>> SplitCommandWords(std::string_view text);

// The word written so that SplitCommandWords gives it back whole: as it is when it holds only
// letters that a shell takes literally, else in single quotes.
std::string QuotedCommandWord(std::string_view word);
