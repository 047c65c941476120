#pragma once

#include <QPrinter>
#include <deque>
#include <vector>

#include "app/dialogs.h"
#include "app/main_frame.h"

// Answers every box and dialog at once from a script, and remembers what was asked.
class FakeDialogs : public CDialogs {
 public:
  std::vector<UserMessage> messages;
  std::vector<std::string> questions;
  std::deque<SaveAnswer> saveAnswers;
  // The path each file dialog returns in turn; an empty one cancels.
  std::deque<std::string> paths;
  std::vector<std::string> filters;
  std::vector<std::string> proposedNames;
  // The folder each file dialog opened in.
  std::vector<std::string> folders;
  QString printFile;
  int pageSetups = 0;
  int abouts = 0;
  std::vector<QString> helpPages;

  void ShowMessage(const UserMessage& message) override { messages.push_back(message); }

  SaveAnswer AskSave(const std::string& question) override {
    questions.push_back(question);
    return Next(saveAnswers, SaveAnswer::Cancel);
  }

  std::optional<std::string> GetOpenFileName(const FileFilter& filter,
                                             const std::string& folder) override {
    filters.emplace_back(filter.text);
    folders.push_back(folder);
    return NextPath();
  }

  std::optional<std::string> GetSaveFileName(const FileFilter& filter, const std::string& folder,
                                             const std::string& proposedName) override {
    filters.emplace_back(filter.text);
    folders.push_back(folder);
    proposedNames.push_back(proposedName);
    return NextPath();
  }

  // What the picture dialog's box answers for the file's name under the board; nothing leaves
  // it as it was. Every answer is kept.
  std::optional<bool> pictureNamesFile;
  std::vector<bool> pictureNamesFileShown;
  std::optional<std::string> GetPictureFileName(const FileFilter& filter, const std::string& folder,
                                                const std::string& proposedName,
                                                bool& namesFile) override {
    pictureNamesFileShown.push_back(namesFile);
    if (pictureNamesFile) {
      namesFile = *pictureNamesFile;
    }
    return GetSaveFileName(filter, folder, proposedName);
  }

  // Prints to printFile as a PDF; cancels while it is empty.
  bool ExecPrintDialog(QPrinter& printer) override {
    if (printFile.isEmpty()) {
      return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile);
    return true;
  }

  void ExecPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
    if (ExecPrintDialog(printer)) {
      paint(&printer);
    }
  }

  void ExecPageSetup(QPrinter&) override { ++pageSetups; }
  void ShowAbout() override { ++abouts; }
  void OpenHelpPage(const QString& path) override { helpPages.push_back(path); }

  // What the engine dialog answers: nothing cancels it.
  std::optional<EngineChoice> engineAnswer;
  // The choice and the override that each engine dialog was shown.
  std::vector<std::pair<EngineChoice, QString>> engineDialogs;
  std::optional<EngineChoice> ExecEngineDialog(const EngineChoice& choice,
                                               const QString& overriddenBy) override {
    engineDialogs.emplace_back(choice, overriddenBy);
    return engineAnswer;
  }

  // What the 棋局信息 dialog was shown each time, and what it answers (nothing cancels).
  std::vector<GameInfo> gameInfoDialogs;
  std::optional<GameInfo> gameInfoAnswer;
  std::optional<GameInfo> ExecGameInfoDialog(const GameInfo& info) override {
    gameInfoDialogs.push_back(info);
    return gameInfoAnswer;
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& script, T otherwise) {
    if (script.empty()) {
      return otherwise;
    }
    T value = script.front();
    script.pop_front();
    return value;
  }

  std::optional<std::string> NextPath() {
    std::string path = Next<std::string>(paths, {});
    if (path.empty()) {
      return std::nullopt;
    }
    return path;
  }
};

// A shown main window whose dialogs are a FakeDialogs, which dialogs is left pointing to.
inline std::unique_ptr<CMainFrame> MakeFrame(FakeDialogs*& dialogs) {
  auto fake = std::make_unique<FakeDialogs>();
  dialogs = fake.get();
  auto frame = std::make_unique<CMainFrame>(std::move(fake));
  frame->show();
  return frame;
}
