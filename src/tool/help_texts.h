#pragma once

#include <string>

// The prose of kavo-tool's help: what each subcommand does with its files, its output and its
// exit status. The options' own lines come from the option parser.

// The help of --size for the commands that read SGF files.
extern const char* const kSgfBoardHelp;

// The footers of the subcommands.
std::string PlayHelpFooter();
extern const char* const kImportHelpFooter;
extern const char* const kExportHelpFooter;
extern const char* const kArrangeHelpFooter;
extern const char* const kShowHelpFooter;
extern const char* const kMatchHelpFooter;
