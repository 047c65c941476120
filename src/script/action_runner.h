#pragma once

#include <sys/types.h>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "messages/user_message.h"
#include "play/client_play.h"
#include "script/action_words.h"

// Applies the actions of the action words to the game exactly as the window would: the one
// runner behind `kavo-tool play` and the web page. The save question is never asked here: New,
// Open, the board sizes and an import or paste of a game of another board go on as the play
// controller's m_askSaveModified answers (kavo-tool answers "no").
class ActionRunner {
 public:
  struct Options {
    // save: and export: may replace any file; otherwise only those this run wrote.
    bool force = false;
    // Asked before a write that may not replace its file: true when the file is there, which
    // keeps it and refuses the action. Without it nothing is refused.
    std::function<bool(std::string_view word, const std::string& path)> refuseWrite;
    // Hears of a file action that failed, with the reason the system gave.
    std::function<void(std::string_view word, const std::string& path, const std::string& reason)>
        fileFailed;
  };

  ActionRunner(CClientPlay& play, Options options);

  void Apply(const PlayAction& action);
  // Every message the game shows passes here: a file error fails the file action being applied,
  // and a failed file action's reason is taken from it.
  void Heard(const UserMessage& message);
  // A file action failed, or a save: or export: was refused because its file exists.
  bool Failed() const { return m_bFailed; }

 private:
  void Apply(const LeftClickAction& a);
  void Apply(const RightClickAction& a);
  void Apply(const CommandAction& a);
  void Apply(const OpenAction& a);
  void Apply(const ImportSgfAction& a);
  void Apply(const PasteAction& a);
  void Apply(const SaveAsAction& a);
  void Apply(const ExportSgfAction& a);
  void Apply(const InfoAction& a);
  void Apply(const CommentAction& a);

  // Runs a file action; false when it failed. A failure with a reason is told to fileFailed.
  bool FileAction(std::string_view word, const std::string& path, const std::function<void()>& run);
  void Write(std::string_view word, const std::string& path,
             const std::function<void(bool mayReplace)>& write);

  // The files this run has written, by identity: saving over one of them again is no
  // replacement of another's file.
  class WrittenFiles {
   public:
    void Note(const std::string& path);
    bool Holds(const std::string& path) const;

   private:
    std::set<std::pair<dev_t, ino_t>> m_ids;
  };

  CClientPlay& m_play;
  Options m_options;
  WrittenFiles m_written;
  std::string m_strReason;
  bool m_bActionFailed = false;
  bool m_bFailed = false;
};
