#pragma once

#include "messages/text.h"
#include "play/board_displays.h"

// The commands that only a frame with a window of its own runs: printing, the bars, the boxes of
// the program and the clipboard. The desktop window implements them; kavo-tool has none, and the
// page runs its own in the browser.
class CFrameCommands {
 public:
  virtual ~CFrameCommands() = default;
  virtual void OnPrint() = 0;
  virtual void OnPrintPreview() = 0;
  virtual void OnPageSetup() = 0;
  virtual void OnAppExit() = 0;
  virtual void OnViewToolbar() = 0;
  virtual void OnViewStatusBar() = 0;
  virtual void OnAppAbout() = 0;
  virtual void OnHelpContents() = 0;
  // The guide to the rules, a page beside the help page.
  virtual void OnHelpGuide() = 0;
  virtual void OnEngineSettings() = 0;
  // The 棋局信息 dialog, which shows and edits the game information.
  virtual void OnGameInfo() = 0;
  // The comment pane under the board, shown or hidden.
  virtual void OnViewCommentPane() = 0;
  // The game goes onto the clipboard, and the clipboard's game is imported.
  virtual void OnEditCopy() = 0;
  virtual void OnEditPaste() = 0;

  virtual bool HasRecentFiles() const = 0;
  virtual bool IsToolbarShown() const = 0;
  virtual bool IsStatusBarShown() const = 0;
  virtual bool IsCommentPaneShown() const = 0;
  // The board's displays that 查看 switches; a frame without them shows none.
  virtual void OnToggleBoardDisplay(BoardDisplay) {}
  virtual bool IsBoardDisplayShown(BoardDisplay) const { return false; }
  // The language of every text; a frame that shows none needs nothing more.
  virtual void OnChooseLanguage(Language language) { texts::SetLanguage(language); }
};
