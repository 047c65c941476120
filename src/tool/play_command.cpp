#include "tool/play_command.h"

#include <type_traits>

#include "sgf/sgf_commands.h"
#include "tool/game_json.h"
#include "tool/play_actions.h"
#include "tool/play_engine.h"

namespace {

// The SGF text that a paste finds, from a file.
void Paste(CClientPlay& play, const std::string& path) {
  std::optional<UserMessage> message;
  const std::optional<std::vector<uint8_t>> text = ReadSgfFile(path, message);
  if (!text) {
    play.m_showMessage(*message);
    return;
  }
  play.OnEditPaste(*text);
}

// kavo-tool never asks the save question: New, Open, the board sizes and an import or paste
// of a game of another board go on as if the answer were "no".
void Apply(CClientPlay& play, const PlayAction& action) {
  std::visit(
      [&play](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, LeftClickAction>) {
          // In engine mode the click starts the engine's turn; it ends before the next action.
          play.OnLButtonDown(a.point);
          play.FinishEngineTurn();
        } else if constexpr (std::is_same_v<A, RightClickAction>) {
          play.OnRButtonDown(a.point);
        } else if constexpr (std::is_same_v<A, CommandAction>) {
          // A command the window shows disabled cannot be chosen there.
          if (play.IsCommandEnabled(a.id)) {
            play.OnCommand(a.id);
          }
        } else if constexpr (std::is_same_v<A, OpenAction>) {
          play.OnFileOpen(a.path);
        } else if constexpr (std::is_same_v<A, SaveAsAction>) {
          play.OnFileSaveAs(a.path);
        } else if constexpr (std::is_same_v<A, ImportSgfAction>) {
          play.OnImportSgf(a.path);
        } else if constexpr (std::is_same_v<A, ExportSgfAction>) {
          play.OnExportSgf(a.path);
        } else {
          Paste(play, a.path);
        }
      },
      action);
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  const ParsedActions parsed = ParsePlayActions(options.actions);
  if (!parsed.error.empty()) {
    err << "kavo-tool play: " << parsed.error << '\n';
    return kUsageError;
  }

  CClientDoc doc;
  doc.m_boardSize = options.size;
  doc.OnNewDocument();
  CClientPlay play(doc);
  std::vector<std::string> messages;
  play.m_showMessage = [&messages](const UserMessage& message) {
    messages.push_back(message.text);
  };
  play.m_startEngine = EngineStarter(options.engine);
  if (options.seed) {
    play.SeedFallback(*options.seed);
  }
  // The program ends the same way when the file named on its command line cannot be opened;
  // the file opened is where undo stops.
  if (options.openPath) {
    if (!play.OnFileOpen(*options.openPath)) {
      err << "kavo-tool play: cannot open " << *options.openPath << ": "
          << (messages.empty() ? std::string() : messages.back()) << '\n';
      return kUsageError;
    }
    play.ForgetHistory();
  }
  for (const PlayAction& action : parsed.actions) {
    Apply(play, action);
  }
  // The tool ends as the window closes: an engine still in play is quit.
  play.OnDestroy();

  out << GameReport(play, messages, options.json);
  return 0;
}
