#include "tool/play_command.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <type_traits>
#include <utility>

#include "sgf/sgf_commands.h"
#include "support/file_names.h"
#include "tool/game_json.h"
#include "tool/play_actions.h"
#include "tool/play_engine.h"
#include "tool/tool_messages.h"

namespace {

// The files this run has written, by identity: saving over one of them again needs no --force.
class WrittenFiles {
 public:
  void Note(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
      m_ids.insert({info.st_dev, info.st_ino});
    }
  }
  bool Holds(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && m_ids.contains({info.st_dev, info.st_ino});
  }

 private:
  std::set<std::pair<dev_t, ino_t>> m_ids;
};

// Applies the actions as the window would. kavo-tool never asks the save question: New, Open,
// the board sizes and an import or paste of a game of another board go on as if the answer
// were "no".
class ActionRunner {
 public:
  ActionRunner(CClientPlay& play, const PlayOptions& options, std::ostream& err)
      : m_play(play), m_options(options), m_err(err) {}

  void Apply(const PlayAction& action) {
    std::visit([this](const auto& a) { Apply(a); }, action);
  }
  // A file action failed, or a save: or export: was left out because its file exists.
  bool Failed() const { return m_failed; }
  // A message of the action being applied: a file error fails the run, and its reason, where it
  // has one, goes to err.
  void Heard(const UserMessage& message) {
    if (!message.reason.empty()) {
      m_reason = message.reason;
    }
    if (message.kind == MessageKind::FileError) {
      m_actionFailed = true;
      m_failed = true;
    }
  }

 private:
  void Apply(const LeftClickAction& a) {
    // In engine mode the click starts the engine's turn; it ends before the next action.
    m_play.OnLButtonDown(a.point);
    m_play.FinishEngineTurn();
  }
  void Apply(const RightClickAction& a) { m_play.OnRButtonDown(a.point); }
  void Apply(const CommandAction& a) {
    // A command the window shows disabled cannot be chosen there.
    if (m_play.IsCommandEnabled(a.id)) {
      m_play.OnCommand(a.id);
    }
  }
  void Apply(const OpenAction& a) {
    FileAction("open:", a.path, [&] { m_play.OnFileOpen(a.path); });
  }
  void Apply(const ImportSgfAction& a) {
    FileAction("import:", a.path, [&] { m_play.OnImportSgf(a.path); });
  }
  // The SGF text that a paste finds, from a file.
  void Apply(const PasteAction& a) {
    FileAction("paste:", a.path, [&] {
      std::optional<UserMessage> message;
      const std::optional<std::vector<uint8_t>> text = ReadSgfFile(a.path, message);
      if (!text) {
        m_play.m_showMessage(*message);
        return;
      }
      m_play.OnEditPaste(*text);
    });
  }
  void Apply(const SaveAsAction& a) {
    Write("save:", a.path, [&](bool mayReplace) { m_play.OnFileSaveAs(a.path, mayReplace); });
  }
  void Apply(const ExportSgfAction& a) {
    Write("export:", a.path, [&](bool mayReplace) { m_play.OnExportSgf(a.path, mayReplace); });
  }

  // Whether the action worked; the reason of a failure goes to err where there is one.
  template <typename Fn>
  bool FileAction(const char* word, const std::string& path, Fn run) {
    m_reason.clear();
    m_actionFailed = false;
    run();
    if (!m_reason.empty()) {
      m_err << "kavo-tool play: " << word << ShownFileName(path) << ": " << m_reason << '\n';
    }
    return !m_actionFailed;
  }

  // A file that exists is replaced only when this run wrote it, or with --force.
  template <typename Fn>
  void Write(const char* word, const std::string& path, Fn write) {
    const bool mayReplace = m_options.force || m_written.Holds(path);
    if (!mayReplace && PathExists(path)) {
      m_err << "kavo-tool play: " << word << ShownFileName(path) << ": "
            << ExistingOutputText(path, "give --force to replace it") << '\n';
      m_failed = true;
      return;
    }
    if (FileAction(word, path, [&] { write(mayReplace); })) {
      m_written.Note(path);
    }
  }

  CClientPlay& m_play;
  const PlayOptions& m_options;
  std::ostream& m_err;
  WrittenFiles m_written;
  // What the failed file action being applied said of its reason, for err.
  std::string m_reason;
  bool m_actionFailed = false;
  bool m_failed = false;
};

}  // namespace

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
  ActionRunner runner(play, options, err);
  std::vector<std::string> messages;
  std::optional<UserMessage> lastMessage;
  play.m_showMessage = [&](const UserMessage& message) {
    messages.push_back(message.text);
    lastMessage = message;
    runner.Heard(message);
  };
  play.m_startEngine = EngineStarter(options.engine, options.engineTimeout);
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
