#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "messages/user_message.h"
#include "play/client_play.h"

// The answers to the question "将改动保存到 %1？".
enum class SaveAnswer { Yes, No, Cancel };

// A file dialog's filter text and the extension it adds to a name typed without one.
struct FileFilter {
  std::string_view text;
  std::string_view extension;
};

// The boxes and file dialogs that the file commands need. The window shows real ones; tests
// answer them at once.
class CFileDialogs {
 public:
  virtual ~CFileDialogs() = default;
  virtual void ShowMessage(const UserMessage& message) = 0;
  virtual SaveAnswer AskSave(const std::string& question) = 0;
  // Nothing when the user cancels. Each dialog opens in the folder it is given; the save dialog
  // proposes the file name.
  virtual std::optional<std::string> GetOpenFileName(const FileFilter& filter,
                                                     const std::string& folder) = 0;
  virtual std::optional<std::string> GetSaveFileName(const FileFilter& filter,
                                                     const std::string& folder,
                                                     const std::string& proposedName) = 0;
  // The save dialog of a picture, which also asks whether the line under the board names the
  // game's file, starting from namesFile. Without a choice of its own, it stays as it was.
  virtual std::optional<std::string> GetPictureFileName(const FileFilter& filter,
                                                        const std::string& folder,
                                                        const std::string& proposedName,
                                                        [[maybe_unused]] bool& namesFile) {
    return GetSaveFileName(filter, folder, proposedName);
  }
};

// The question before a modified record is left, with the document's title.
std::string SaveQuestion(std::string_view title);
// The document's title, or "Kavo" before it has one.
std::string TitleOf(const CClientDoc& doc);
// The name the save box proposes: the title, with the record's extension when it has none.
std::string ProposedRecordName(const CClientDoc& doc);

// Open, Save, Save As and the SGF file commands, each with its dialogs and the save question,
// on top of the play controller. New and the board sizes ask the save question through the
// controller's m_askSaveModified, which the window answers with SaveModified.
class CFileCommands {
 public:
  CFileCommands(CClientPlay& play, CFileDialogs& dialogs);

  // Asks whether to save a modified record and saves it on Yes. False when the user cancels or
  // the save fails: the caller then goes no further.
  bool SaveModified();

  // False when nothing was opened.
  bool OnFileOpen();
  // False when nothing was saved.
  bool OnFileSave();
  bool OnFileSaveAs();
  bool OnImportSgf();
  bool OnExportSgf();
  // Asks for the name of a picture file of the board and has m_writePicture write it. The
  // picture leaves the file's name out of the line under the board unless the dialog was asked
  // to write it; the dialog's choice stands for the next picture.
  bool OnExportPicture();

  // Opens a file given by path (the command line, a dropped file) as Open does: a record, or an
  // SGF game imported into a new document. False when it could not be read; its message has
  // been shown.
  bool OpenPath(const std::string& path);
  // A dropped file is opened after the save question; false when nothing was opened.
  bool OnDropFile(const std::string& path);

  // The folder of the last file opened or written, where the file dialogs open (Save As of a
  // document with a file opens in that file's folder). The window starts it at the home folder.
  const std::string& LastFolder() const { return m_strLastFolder; }
  void SetLastFolder(std::string folder) { m_strLastFolder = std::move(folder); }

  // Hears of every record or SGF file that was opened as the document, or that the document was
  // saved to: the recent files.
  std::function<void(const std::string& path)> m_documentFileUsed;
  // Writes the picture file that the name's extension asks for (".svg", else ".png"); the
  // message when it cannot be written.
  std::function<std::optional<UserMessage>(const std::string& path, bool namesFile)> m_writePicture;

 private:
  bool SaveTo(const std::string& path);
  // The path a dialog gave: its folder is the last one used.
  std::optional<std::string> Chosen(std::optional<std::string> path);
  void Used(const std::string& path);

  CClientPlay& m_play;
  CFileDialogs& m_dialogs;
  std::string m_strLastFolder;
  bool m_bPictureNamesFile = false;
};
