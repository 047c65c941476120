/*
 * Carries out play actions on a CClientPlay, sending each variant alternative to its own Apply
 * overload. Opening, importing, pasting and writing run inside FileAction, which collects what
 * Heard records meanwhile and hands any reason to the fileFailed callback. Saves and exports pass
 * through Write first, which settles whether an existing file may be replaced.
 */
#include "script/action_runner.h"

#include <sys/stat.h>

#include <variant>

#include "sgf/sgf_commands.h"

void ActionRunner::WrittenFiles::Note(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    // Keyed by device and inode, so a different spelling of the path, or a link to the same file,
    // still matches.
    m_ids.insert({info.st_dev, info.st_ino});
  }
}

bool ActionRunner::WrittenFiles::Holds(const std::string& path) const {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && m_ids.contains({info.st_dev, info.st_ino});
}

ActionRunner::ActionRunner(CClientPlay& play, Options options)
    : m_play(play), m_options(std::move(options)) {}

void ActionRunner::Apply(const PlayAction& action) {
  std::visit([this](const auto& a) { Apply(a); }, action);
}

void ActionRunner::Heard(const UserMessage& message) {
  if (!message.reason.empty()) {
    m_strReason = message.reason;
  }
  // Other kinds of message may leave a reason, but only this one fails the action.
  if (message.kind == MessageKind::FileError) {
    m_bActionFailed = true;
    m_bFailed = true;
  }
}

void ActionRunner::Apply(const LeftClickAction& a) {
  // In engine mode the click starts the engine's turn; it ends before the next action.
  m_play.OnLButtonDown(a.point);
  m_play.FinishEngineTurn();
}

void ActionRunner::Apply(const RightClickAction& a) {
  m_play.OnRButtonDown(a.point);
}

void ActionRunner::Apply(const CommandAction& a) {
  // A command the window shows disabled cannot be chosen there.
  if (m_play.IsCommandEnabled(a.id)) {
    m_play.OnCommand(a.id);
    // Kavo's player answers a pass, or moves first when engine mode begins.
    m_play.FinishEngineTurn();
  }
}

void ActionRunner::Apply(const InfoAction& a) {
  // Starts from the current info, so the edit changes one field and keeps the others.
  GameInfo info = m_play.Doc().GetGameInfo();
  info.*GameInfoFieldOf(a.property) = a.text;
  m_play.OnEditGameInfo(std::move(info));
}

void ActionRunner::Apply(const CommentAction& a) {
  m_play.OnEditComment(a.text);
}

void ActionRunner::Apply(const OpenAction& a) {
  FileAction("open:", a.path, [&] { m_play.OnFileOpen(a.path); });
}

void ActionRunner::Apply(const ImportSgfAction& a) {
  FileAction("import:", a.path, [&] { m_play.OnImportSgf(a.path); });
}

// The SGF text that a paste finds, from a file.
void ActionRunner::Apply(const PasteAction& a) {
  FileAction("paste:", a.path, [&] {
    std::optional<UserMessage> message;
    const std::optional<std::vector<uint8_t>> text = ReadSgfFile(a.path, message);
    if (!text) {
      if (m_play.m_showMessage) {
        m_play.m_showMessage(*message);
      }
      return;
    }
    m_play.OnEditPaste(*text);
  });
}

void ActionRunner::Apply(const SaveAsAction& a) {
  Write("save:", a.path, [&](bool mayReplace) { m_play.OnFileSaveAs(a.path, mayReplace); });
}

void ActionRunner::Apply(const ExportSgfAction& a) {
  Write("export:", a.path, [&](bool mayReplace) { m_play.OnExportSgf(a.path, mayReplace); });
}

bool ActionRunner::FileAction(std::string_view word, const std::string& path,
                              const std::function<void()>& run) {
  // Cleared first, so an earlier action's reason or failure is not taken for this one's; m_bFailed
  // is left as it stands.
  m_strReason.clear();
  m_bActionFailed = false;
  run();
  if (!m_strReason.empty() && m_options.fileFailed) {
    m_options.fileFailed(word, path, m_strReason);
  }
  return !m_bActionFailed;
}

void ActionRunner::Write(std::string_view word, const std::string& path,
                         const std::function<void(bool mayReplace)>& write) {
  // Without force, the first save to a path gets false; a second save there gets true once the
  // first has succeeded.
  const bool mayReplace = m_options.force || m_written.Holds(path);
  // When the callback is unset or returns false, the write still runs, with mayReplace false.
  if (!mayReplace && m_options.refuseWrite && m_options.refuseWrite(word, path)) {
    m_bFailed = true;
    return;
  }
  // Noted only after the write, since the file must exist to have an identity.
  if (FileAction(word, path, [&] { write(mayReplace); })) {
    m_written.Note(path);
  }
}
