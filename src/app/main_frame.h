#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <QSettings>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "app/dialogs.h"
#include "app/kept_settings.h"
#include "app/outlook_panes.h"
#include "app/recovery.h"
#include "app/stone_sounds.h"
#include "document/client_doc.h"
#include "play/client_play.h"
#include "play/command_table.h"
#include "play/file_commands.h"
#include "play/frame_commands.h"
#include "view/client_view.h"

class CCommentPane;
class QLabel;
class QToolBar;
class CLockIndicators;

// The main window: the menus, the toolbar and the keys built from the command table, the
// status bar, and the board view. Each command runs through the table, on the play controller,
// the file commands or the window's own (printing, About, help, bars, exit, the clipboard).
class CMainFrame : public QMainWindow, private CFrameCommands {
  Q_OBJECT

 public:
  // Without dialogs the window shows real ones.
  explicit CMainFrame(std::unique_ptr<CDialogs> dialogs = {});
  ~CMainFrame() override;

  CClientDoc& Doc() { return m_doc; }
  CClientPlay& Play() { return m_play; }
  CClientView& View() { return *m_view; }
  QToolBar& ToolBar() { return *m_toolBar; }
  const CLockIndicators& LockIndicators() const { return *m_lockIndicators; }
  QLabel& ReadyPane() { return *m_readyPane; }
  CCommentPane& CommentPane() { return *m_commentPane; }
  // Shown in engine play: the player has Black.
  QLabel& PlayModePane() { return *m_playModePane; }
  // The coming move, the stones taken and the arrangement's passes beside the status line.
  COutlookPanes& OutlookPanes() { return *m_outlookPanes; }
  const CStoneSounds& Sounds() const { return m_sounds; }
  // The action of a command of the table; nullptr for any other id.
  QAction* Action(int id) const;

  void OnCommand(int id);
  // Enables and checks every action as the commands' state says.
  void UpdateCommandUI();
  // Opens the record or SGF file named on the command line; false when it could not be read.
  // Undo does not go back before it.
  bool OpenCommandLineFile(const QString& path);
  void SetHelpPage(const QString& path) { m_strHelpPage = path; }
  // The GTP engine that the play-mode switch starts in this run, in place of the one chosen in the
  // engine settings (--engine, KAVO_ENGINE): a program and its arguments in one text, split
  // without a shell.
  void SetEngineCommand(const QString& text) { m_strEngineOverride = text; }
  // The engine command that the play-mode switch starts.
  QString EngineText() const;
  const EngineChoice& ChosenEngine() const { return m_engineChoice; }
  // Takes what the store kept from the last run, and keeps the settings there from now on.
  void EnableSettings(std::unique_ptr<QSettings> store);
  // The recent files, newest first, and the menu that lists them under "最近文件".
  const QStringList& RecentFiles() const { return m_recentFiles; }
  QMenu& RecentFilesMenu() { return *m_recentMenu; }
  // Keeps the game, while it is not saved, in a recovery file of the folder (the program gives
  // the user's data folder), written at most once every delayMs after a change. With
  // offerLeftBehind, first offers back a game that a window left behind when it did not close
  // normally: Yes restores it, No lets it go, Cancel leaves it for a later start.
  void EnableRecovery(const QString& folder, bool offerLeftBehind,
                      int delayMs = CRecovery::kDefaultDelayMs);
  const CRecovery* Recovery() const { return m_recovery.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The bars stay where they are: no pop-up menu offers to move or hide them.
  QMenu* createPopupMenu() override { return nullptr; }

 private:
  void CreateActions();
  void CreateMenus();
  // Every text of the menus, the toolbar and the bars again, in the language in force.
  void RetranslateTexts();
  void CreateToolBar();
  void CreateStatusBar();
  void OnPrint() override;
  void OnPrintPreview() override;
  void OnPageSetup() override;
  void OnAppExit() override;
  void OnViewToolbar() override;
  void OnViewStatusBar() override;
  void OnViewCommentPane() override;
  void OnGameInfo() override;
  void OnAppAbout() override;
  void OnHelpContents() override;
  void OnHelpGuide() override;
  void OnEngineSettings() override;
  // The game goes onto the clipboard as SGF text and as a picture of the board.
  void OnEditCopy() override;
  // The SGF game on the clipboard is imported.
  void OnEditPaste() override;
  bool HasRecentFiles() const override { return !m_recentFiles.isEmpty(); }
  bool IsToolbarShown() const override;
  bool IsStatusBarShown() const override;
  bool IsCommentPaneShown() const override;
  void OnToggleBoardDisplay(BoardDisplay display) override;
  void OnChooseLanguage(Language language) override;
  bool IsBoardDisplayShown(BoardDisplay display) const override {
    return m_displays.Shows(display);
  }
  CommandTarget Target() { return {m_play, &m_fileCommands, this}; }
  // The status bar says that the engine thinks, and the commands it blocks are shown disabled.
  void ShowEngineThinking(bool thinking);
  void OfferRecovery();
  // The page in the help window, or the message that it is missing.
  void OpenHelpPage(const QString& page);
  void OnRecentFile(const QString& path);
  void NoteFileUsed(const QString& path);
  void FillRecentFilesMenu();
  KeptSettings CurrentSettings() const;
  void ApplySettings(const KeptSettings& kept);
  // Writes the settings to the store, when there is one.
  void StoreSettings();
  // After anything that may have changed the game.
  void NoteChange();
  // The commands' state and the recovery file follow a change of the game: at once, or once at
  // the end of the command that made it.
  void Refresh();

  CClientDoc m_doc;
  CClientPlay m_play;
  std::unique_ptr<CDialogs> m_dialogs;
  CFileCommands m_fileCommands;
  CClientView* m_view = nullptr;
  QToolBar* m_toolBar = nullptr;
  QLabel* m_readyPane = nullptr;
  CCommentPane* m_commentPane = nullptr;
  QLabel* m_playModePane = nullptr;
  CLockIndicators* m_lockIndicators = nullptr;
  std::unique_ptr<COutlookPanes> m_outlookPanes;
  BoardDisplays m_displays;
  std::map<int, QAction*> m_actions;
  QMenu* m_recentMenu = nullptr;
  QMenu* m_languageMenu = nullptr;
  // The menus of the menu bar, in its order.
  std::vector<QMenu*> m_menus;
  QPrinter m_printer;
  QString m_strHelpPage;
  EngineChoice m_engineChoice;
  QString m_strEngineOverride;
  QStringList m_recentFiles;
  std::unique_ptr<QSettings> m_settings;
  std::unique_ptr<CRecovery> m_recovery;
  CStoneSounds m_sounds;
  // A command is running: its changes are refreshed once, when it ends.
  bool m_bInCommand = false;
};
