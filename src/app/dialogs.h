#pragma once

#include <QString>
#include <functional>

#include "app/engine_settings.h"
#include "document/game_notes.h"
#include "play/file_commands.h"

class QPrinter;

// Every modal box and dialog of the window goes through here; tests put in one that answers
// at once, so nothing ever waits for a user.
class CDialogs : public CFileDialogs {
 public:
  // False when the user cancels.
  virtual bool ExecPrintDialog(QPrinter& printer) = 0;
  // Shows the pages that paint draws on the printer it is given.
  virtual void ExecPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) = 0;
  virtual void ExecPageSetup(QPrinter& printer) = 0;
  virtual void ShowAbout() = 0;
  // Shows an existing help page in the program's help window.
  virtual void OpenHelpPage(const QString& path) = 0;
  // The engine settings, starting from the choice; nothing when the user cancels.
  // overriddenBy names the engine that --engine or KAVO_ENGINE gives this run, if any.
  virtual std::optional<EngineChoice> ExecEngineDialog(const EngineChoice& choice,
                                                       const QString& overriddenBy) = 0;
  // The 棋局信息 dialog on the game information; the edited information, or nothing when the
  // user cancels.
  virtual std::optional<GameInfo> ExecGameInfoDialog(const GameInfo& info) = 0;
};
