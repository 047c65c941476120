#include "tool/play_command.h"

#include <algorithm>

#include "script/action_runner.h"
#include "script/game_json.h"
#include "support/file_names.h"
#include "tool/play_engine.h"
#include "tool/play_player.h"
#include "tool/tool_messages.h"

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  const ParsedActions parsed = ParsePlayActions(options.actions);
  if (!parsed.error.empty()) {
    err << "kavo-tool play: " << parsed.error << '\n';
    return kUsageError;
  }

  CClientDoc doc;
  doc.SetBoardSize(options.size);
  doc.OnNewDocument();
  CClientPlay play(doc);
  play.m_dKomi = options.komi;
  // A file that exists is replaced only when this run wrote it, or with --force.
  ActionRunner runner(
      play, {.force = options.force,
             .refuseWrite =
                 [&err](std::string_view word, const std::string& path) {
                   if (!PathExists(path)) {
                     return false;
                   }
                   err << "kavo-tool play: " << word << ShownFileName(path) << ": "
                       << ExistingOutputText(path, "give --force to replace it") << '\n';
                   return true;
                 },
             .fileFailed =
                 [&err](std::string_view word, const std::string& path, const std::string& reason) {
                   err << "kavo-tool play: " << word << ShownFileName(path) << ": " << reason
                       << '\n';
                 }});
  std::vector<std::string> messages;
  std::optional<UserMessage> lastMessage;
  play.m_showMessage = [&](const UserMessage& message) {
    messages.push_back(message.text);
    lastMessage = message;
    runner.Heard(message);
  };
  auto player = KavoEngineStarter(options.engine, doc, options.seed.value_or(1), options.komi);
  play.m_bEngineIsPlayer = player.has_value();
  play.m_startEngine =
      player ? std::move(*player) : EngineStarter(options.engine, options.engineTimeout);
  play.m_engineUnaskedReply = [&err](const std::string& reply) {
    err << "kavo-tool play: the engine's reply to no command is dropped: "
        << reply.substr(0, std::min<std::size_t>(reply.find('\n'), 200)) << '\n';
  };
  if (options.seed) {
    play.SeedFallback(*options.seed);
  }
  // The program ends the same way when the file named on its command line cannot be opened;
  // the file opened is where undo stops.
  if (options.openPath) {
    if (!play.OnFileOpen(*options.openPath)) {
      err << "kavo-tool play: cannot open " << ShownFileName(*options.openPath) << ": "
          << (lastMessage ? ReadFailureText(*lastMessage) : std::string()) << '\n';
      return kUsageError;
    }
    play.ForgetHistory();
  }
  for (const PlayAction& action : parsed.actions) {
    runner.Apply(action);
  }
  // The tool ends as the window closes: an engine still in play is quit.
  play.OnDestroy();

  out << GameReport(play, messages, options.json);
  return runner.Failed() ? kFileFailure : 0;
}
