#include "play/file_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "play/shell_texts.h"

namespace {

constexpr FileFilter kRecordFiles{shell::kRecordFilter, shell::kRecordExtension};
constexpr FileFilter kSgfFiles{shell::kSgfFilter, shell::kSgfExtension};

bool HasExtension(const std::string& path, std::string_view extension) {
  std::string actual = std::filesystem::path(path).extension().string();
  std::ranges::transform(actual, actual.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return actual == extension;
}

// The document's title, or "Kavo" before it has one.
std::string TitleOf(const CClientDoc& doc) {
  return doc.m_strTitle.empty() ? std::string(texts::kUntitled) : doc.m_strTitle;
}

}  // namespace

std::string WithTitle(std::string_view pattern, std::string_view title) {
  const std::size_t at = pattern.find("%1");
  std::string text(pattern.substr(0, at));
  text.append(title).append(pattern.substr(at + 2));
  return text;
}

std::string SaveQuestion(std::string_view title) {
  return WithTitle(texts::kSaveChangesQuestion, title);
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  std::string result = path;
  if (!std::filesystem::path(path).has_extension()) {
    result.append(extension);
  }
  return result;
}

CFileCommands::CFileCommands(CClientPlay& play, CFileDialogs& dialogs)
    : m_play(play), m_dialogs(dialogs) {}

bool CFileCommands::SaveModified() {
  if (!m_play.Doc().IsModified()) {
    return true;
  }
  switch (m_dialogs.AskSave(SaveQuestion(TitleOf(m_play.Doc())))) {
    case SaveAnswer::Yes:
      return OnFileSave();
    case SaveAnswer::No:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

void CFileCommands::OnFileNew() {
  if (SaveModified()) {
    m_play.OnFileNew();
  }
}

void CFileCommands::OnFileOpen() {
  if (!SaveModified()) {
    return;
  }
  if (const auto path = m_dialogs.GetOpenFileName(kRecordFiles)) {
    OpenPath(*path);
  }
}

bool CFileCommands::OpenPath(const std::string& path) {
  bool opened = true;
  const auto show = m_play.m_showMessage;
  m_play.m_showMessage = [&](const UserMessage& message) {
    opened = false;
    m_dialogs.ShowMessage(message);
  };
  m_play.OnFileOpen(path);
  m_play.m_showMessage = show;
  return opened;
}

bool CFileCommands::OnFileSave() {
  const std::string& path = m_play.Doc().m_strPathName;
  return path.empty() ? OnFileSaveAs() : SaveTo(path);
}

bool CFileCommands::OnFileSaveAs() {
  const std::string proposed = WithDefaultExtension(TitleOf(m_play.Doc()), kRecordFiles.extension);
  const auto path = m_dialogs.GetSaveFileName(kRecordFiles, proposed);
  return path && SaveTo(WithDefaultExtension(*path, kRecordFiles.extension));
}

bool CFileCommands::SaveTo(const std::string& path) {
  if (const auto message = m_play.Doc().OnSaveDocument(path)) {
    m_dialogs.ShowMessage(*message);
    return false;
  }
  return true;
}

void CFileCommands::OnImportSgf() {
  if (const auto path = m_dialogs.GetOpenFileName(kSgfFiles)) {
    m_play.OnImportSgf(*path);
  }
}

void CFileCommands::OnExportSgf() {
  if (const auto path = m_dialogs.GetSaveFileName(kSgfFiles, "")) {
    m_play.OnExportSgf(WithDefaultExtension(*path, kSgfFiles.extension));
  }
}

void CFileCommands::OnDropFile(const std::string& path) {
  if (!SaveModified()) {
    return;
  }
  if (HasExtension(path, kSgfFiles.extension)) {
    m_play.OnFileNew();
    m_play.OnImportSgf(path);
  } else {
    OpenPath(path);
  }
}

bool CFileCommands::OnCommand(int id) {
  switch (id) {
    case ID_FILE_NEW:
      OnFileNew();
      return true;
    case ID_FILE_OPEN:
      OnFileOpen();
      return true;
    case ID_FILE_SAVE:
      OnFileSave();
      return true;
    case ID_FILE_SAVE_AS:
      OnFileSaveAs();
      return true;
    case ID_IMPORT_SGF:
      OnImportSgf();
      return true;
    case ID_EXPORT_SGF:
      OnExportSgf();
      return true;
    default:
      return false;
  }
}
