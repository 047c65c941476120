/*
 * Turns a FileError into a UserMessage. A failed read picks its text by the error's kind, while
 * the two save functions use one fixed text each, whatever the cause, and leave the difference to
 * the reason from DescribeFileError.
 */
#include "document/file_messages.h"

#include "messages/message_texts.h"

UserMessage ReadFailureMessage(const FileError& error) {
  switch (error.kind) {
    case FileError::Kind::TooLarge:
      return UserMessage{MessageKind::FileError, std::string(texts::kSgfFileTooLarge),
                         DescribeFileError(error)};
    case FileError::Kind::NotRegularFile:
      return UserMessage{MessageKind::FileError, std::string(texts::kNotARegularFile),
                         DescribeFileError(error)};
    case FileError::Kind::System:
      break;
  }
  // Only a System error gets here, as the other kinds return from the switch. A missing file is
  // settled first, because its text needs no reason beside it.
  if (error.IsNotFound()) {
    return UserMessage{MessageKind::FileError, std::string(texts::kFileNotFound)};
  }
  // The program has no words of its own for the rest: the system's reason says what it is.
  const std::string reason = DescribeFileError(error);
  return UserMessage{MessageKind::FileError, texts::WithArgument(texts::kFileUnreadable, reason),
                     reason};
}

UserMessage SaveFailureMessage(const FileError& error) {
  return UserMessage{MessageKind::FileError, std::string(texts::kSaveFailed),
                     DescribeFileError(error)};
}

UserMessage PictureSaveFailureMessage(const FileError& error) {
  return UserMessage{MessageKind::FileError, std::string(texts::kPictureSaveFailed),
                     DescribeFileError(error)};
}
