#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <memory>
#include <vector>

#include "app/dialogs.h"
#include "app/help_window.h"

// The real boxes and dialogs, owned by the main window.
class CQtDialogs : public CDialogs {
 public:
  explicit CQtDialogs(QWidget* parent);
  ~CQtDialogs() override;
  CQtDialogs(const CQtDialogs&) = delete;
  CQtDialogs& operator=(const CQtDialogs&) = delete;

  void ShowMessage(const UserMessage& message) override;
  SaveAnswer AskSave(const std::string& question) override;
  std::optional<std::string> GetOpenFileName(const FileFilter& filter,
                                             const std::string& folder) override;
  std::optional<std::string> GetSaveFileName(const FileFilter& filter, const std::string& folder,
                                             const std::string& proposedName) override;
  std::optional<std::string> GetPictureFileName(const FileFilter& filter, const std::string& folder,
                                                const std::string& proposedName,
                                                bool& namesFile) override;
  bool ExecPrintDialog(QPrinter& printer) override;
  void ExecPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
  void ExecPageSetup(QPrinter& printer) override;
  void ShowAbout() override;
  void OpenHelpPage(const QString& path) override;
  std::optional<EngineChoice> ExecEngineDialog(const EngineChoice& choice,
                                               const QString& overriddenBy) override;
  std::optional<GameInfo> ExecGameInfoDialog(const GameInfo& info) override;

 private:
  QWidget* m_parent;
  // Made at the first help command, and kept.
  QPointer<CHelpWindow> m_helpWindow;
  // Engine messages still open: they have no owner, so the window closes what is left of them.
  std::vector<QPointer<QMessageBox>> m_engineBoxes;
};

// The box of a message: captioned "MorlanGo" with one OK button and the exclamation icon; the
// view's own box has no icon; an engine error's box is captioned "错误提示", has no icon and no
// owner.
std::unique_ptr<QMessageBox> MakeMessageBox(const UserMessage& message, QWidget* parent);
// The save question with Yes, No and Cancel and the question icon.
std::unique_ptr<QMessageBox> MakeSaveQuestionBox(const std::string& question, QWidget* parent);
// The dialog that asks for the name of a file to write. It asks before an existing file is
// replaced: the window's Save As and Export rely on that question.
// It opens in the folder with the proposed name.
std::unique_ptr<QFileDialog> MakeSaveFileDialog(const FileFilter& filter, const std::string& folder,
                                                const std::string& proposedName, QWidget* parent);
// The save dialog of a picture, with a check box (its object name "namesFile") for the file's
// name in the line under the board. It is Qt's own dialog, which can hold the box.
std::unique_ptr<QFileDialog> MakePictureFileDialog(const FileFilter& filter,
                                                   const std::string& folder,
                                                   const std::string& proposedName, bool namesFile,
                                                   QWidget* parent);
