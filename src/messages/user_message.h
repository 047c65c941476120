#pragma once

#include <string>

// A text that the program shows the user, and the kind of box it goes in. The core hands these
// out as values; the window shows them, kavo-tool lists them, tests read them.
enum class MessageKind {
  RuleNotice,   // caption "MorlanGo", one OK button, the exclamation icon
  FileError,    // the standard file-error box: the file was not read
  FileNotice,   // a file was read, but not all of it as it should be; the same box
  EngineError,  // owner-less box captioned "错误提示"
};

struct UserMessage {
  MessageKind kind = MessageKind::RuleNotice;
  std::string text;

  friend bool operator==(const UserMessage&, const UserMessage&) = default;
};
