#include "document/file_messages.h"

#include "messages/message_texts.h"

UserMessage ReadFailureMessage(const FileError& error) {
  std::string_view text = texts::kFileNotFound;
  switch (error.kind) {
    case FileError::Kind::TooLarge:
      text = texts::kSgfFileTooLarge;
      break;
    case FileError::Kind::NotRegularFile:
      text = texts::kNotARegularFile;
      break;
    case FileError::Kind::System:
      break;
  }
  return UserMessage{MessageKind::FileError, std::string(text),
                     error.IsNotFound() ? std::string() : DescribeFileError(error)};
}

UserMessage SaveFailureMessage(const FileError& error) {
  return UserMessage{MessageKind::FileError, std::string(texts::kSaveFailed),
                     DescribeFileError(error)};
}

UserMessage PictureSaveFailureMessage(const FileError& error) {
  return UserMessage{MessageKind::FileError, std::string(texts::kPictureSaveFailed),
                     DescribeFileError(error)};
}
