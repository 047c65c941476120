/*
 * Puts the dialogs and the save question around the play controller's file operations. A command
 * typically gets a path from m_dialogs, passes it through Chosen, which remembers its folder, and
 * hands it to m_play. Records that were opened or saved are then reported through Used. The
 * commands return false both on cancel and on failure, so a caller can stop without telling the
 * two apart.
 */
#include "play/file_commands.h"

#include <filesystem>

#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "support/file_names.h"

namespace {

constexpr FileFilter kRecordFiles{shell::kRecordFilter, shell::kRecordExtension};
constexpr FileFilter kSgfFiles{shell::kSgfFilter, shell::kSgfExtension};
constexpr FileFilter kPictureFiles{shell::kPictureFilter, shell::kPngExtension};

}  // namespace

std::string TitleOf(const CClientDoc& doc) {
  return doc.GetTitle().empty() ? std::string(texts::kUntitled) : doc.GetTitle();
}

std::string ProposedRecordName(const CClientDoc& doc) {
  return WithDefaultExtension(TitleOf(doc), kRecordFiles.extension);
}

std::string SaveQuestion(std::string_view title) {
  return texts::WithArgument(texts::kSaveChangesQuestion, title);
}

CFileCommands::CFileCommands(CClientPlay& play, CFileDialogs& dialogs)
    : m_play(play), m_dialogs(dialogs) {}

bool CFileCommands::SaveModified() {
  if (!m_play.Doc().IsModified()) {
    return true;
  }
  switch (m_dialogs.AskSave(SaveQuestion(TitleOf(m_play.Doc())))) {
    case SaveAnswer::Yes:
      // Yes can still end in false: a record without a file goes on to the Save As dialog, and
      // cancelling there, or a failed write, must keep the caller from discarding the game.
      return OnFileSave();
    case SaveAnswer::No:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

std::optional<std::string> CFileCommands::Chosen(std::optional<std::string> path) {
  // A cancelled dialog leaves the folder as it was. A chosen path such as "/games/a/x" sets it to
  // "/games/a" at once, even if reading or writing the file then fails.
  if (path) {
    m_strLastFolder = std::filesystem::path(*path).parent_path().string();
  }
  return path;
}

void CFileCommands::Used(const std::string& path) {
  // Calling an empty std::function throws, so the listener stays optional.
  if (m_documentFileUsed) {
    m_documentFileUsed(path);
  }
}

bool CFileCommands::OnFileOpen() {
  // The question comes before the dialog, so a cancel or failed save here leaves the current
  // document in place.
  if (!SaveModified()) {
    return false;
  }
  const auto path = Chosen(m_dialogs.GetOpenFileName(kRecordFiles, m_strLastFolder));
  return path && OpenPath(*path);
}

bool CFileCommands::OpenPath(const std::string& path) {
  const bool opened = m_play.OnFileOpen(path);
  if (opened) {
    Used(path);
  }
  return opened;
}

// Only a file that holds what the document last read from it or wrote to it is saved over
// without a question: a game restored after a crash whose file has changed since asks first.
bool CFileCommands::OnFileSave() {
  const std::string& path = m_play.Doc().GetPathName();
  return path.empty() || !m_play.Doc().GetFileDigest() ? OnFileSaveAs() : SaveTo(path);
}

// A document with a file is saved anew beside it, under its name, unless the user goes elsewhere.
bool CFileCommands::OnFileSaveAs() {
  const std::filesystem::path file(m_play.Doc().GetPathName());
  // A document that has no file yet falls back to the last folder used.
  const std::string folder = file.empty() ? m_strLastFolder : file.parent_path().string();
  const auto path =
      Chosen(m_dialogs.GetSaveFileName(kRecordFiles, folder, ProposedRecordName(m_play.Doc())));
  return path && SaveTo(WithDefaultExtension(*path, kRecordFiles.extension));
}

bool CFileCommands::SaveTo(const std::string& path) {
  // SaveDocument returns a message only on failure, so a set optional is the error path and the
  // file is not reported as used.
  if (const auto message = m_play.SaveDocument(path)) {
    m_dialogs.ShowMessage(*message);
    return false;
  }
  Used(path);
  return true;
}

bool CFileCommands::OnImportSgf() {
  const auto path = Chosen(m_dialogs.GetOpenFileName(kSgfFiles, m_strLastFolder));
  return path && m_play.OnImportSgf(*path);
}

bool CFileCommands::OnExportSgf() {
  const auto path = Chosen(m_dialogs.GetSaveFileName(kSgfFiles, m_strLastFolder, ""));
  return path && m_play.OnExportSgf(WithDefaultExtension(*path, kSgfFiles.extension));
}

// The picture is proposed under the document's name, in the folder of the last file used.
bool CFileCommands::OnExportPicture() {
  if (!m_writePicture) {
    return false;
  }
  // The stem drops the title's own extension first; otherwise WithDefaultExtension would find one
  // and not add the picture's.
  const std::string proposed = WithDefaultExtension(
      std::filesystem::path(TitleOf(m_play.Doc())).stem().string(), kPictureFiles.extension);
  const auto path = Chosen(
      m_dialogs.GetPictureFileName(kPictureFiles, m_strLastFolder, proposed, m_bPictureNamesFile));
  if (!path) {
    return false;
  }
  if (const auto message = m_writePicture(WithDefaultExtension(*path, kPictureFiles.extension),
                                          m_bPictureNamesFile)) {
    m_dialogs.ShowMessage(*message);
    return false;
  }
  return true;
}

bool CFileCommands::OnDropFile(const std::string& path) {
  return SaveModified() && OpenPath(path);
}
