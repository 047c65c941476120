#pragma once

#include <string>
#include <utility>

// A text that the program shows the user, and the kind of box it goes in. The core hands these
// out as values; the window shows them, kavo-tool lists them, tests read them.
enum class MessageKind {
  RuleNotice,   // caption "MorlanGo", one OK button, the exclamation icon
  ViewNotice,   // the board view's own box: caption "MorlanGo", one OK button, no icon
  FileError,    // the standard file-error box: the file was not read
  FileNotice,   // a file was read, but not all of it as it should be; the same box
  EngineError,  // owner-less box captioned "错误提示"
};

struct UserMessage {
  UserMessage() = default;
  UserMessage(MessageKind kind, std::string text, std::string reason = {})
      : kind(kind), text(std::move(text)), reason(std::move(reason)) {}

  MessageKind kind = MessageKind::RuleNotice;
  std::string text;
  // For a failed file, the reason in a few words ("permission denied", "is a folder"), which
  // kavo-tool names; the window shows its text alone. Empty where the text says it all (a file
  // that does not exist) and for every other message.
  std::string reason;

  // The same box: kind and text.
  friend bool operator==(const UserMessage& a, const UserMessage& b) {
    return a.kind == b.kind && a.text == b.text;
  }
};
