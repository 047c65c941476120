/*
 * Chooses between a message's own text and its reason, and words the refusal to replace an
 * existing output.
 */
#include "tool/tool_messages.h"
#include "support/file_names.h"

#include <sys/stat.h>

std::string ReadFailureText(const UserMessage& message) {
  return message.reason.empty() ? message.text : message.reason;
}

std::string WriteFailureText(const UserMessage& message) {
  return message.reason.empty() ? message.text : message.text + " (" + message.reason + ")";
}

std::string ExistingOutputText(const std::string& path, const std::string& remedy) {
  return ShownFileName(path) + " exists and is not replaced; " + remedy;
}

bool PathExists(const std::string& path) {
  struct stat info {};
  // Any failure of lstat, an unsearchable folder as much as a missing name, gives false.
  return ::lstat(path.c_str(), &info) == 0;
}
