#include "play/file_commands.h"

#include <filesystem>

#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "play/shell_texts.h"

namespace {

constexpr FileFilter kRecordFiles{shell::kRecordFilter, shell::kRecordExtension};
constexpr FileFilter kSgfFiles{shell::kSgfFilter, shell::kSgfExtension};

// The document's title, or "Kavo" before it has one.
std::string TitleOf(const CClientDoc& doc) {
  return doc.m_strTitle.empty() ? std::string(texts::kUntitled) : doc.m_strTitle;
}

}  // namespace

std::string SaveQuestion(std::string_view title) {
  return texts::WithArgument(texts::kSaveChangesQuestion, title);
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
  return m_play.OnFileOpen(path);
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
  if (const auto message = m_play.SaveDocument(path)) {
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
  if (SaveModified()) {
    OpenPath(path);
  }
}

void CFileCommands::OnBoardSize(BoardSize size) {
  if (SaveModified()) {
    m_play.OnBoardSize(size);
  }
}

bool CFileCommands::OnCommand(int id) {
  if (const std::optional<BoardSize> size = BoardOfCommand(id)) {
    OnBoardSize(*size);
    return true;
  }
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
