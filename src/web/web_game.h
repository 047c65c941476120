#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "play/client_play.h"
#include "script/action_words.h"

// The game of the web page: one document and its play controller, driven by the action words of
// `kavo-tool play` and reported in its JSON. Files travel as bytes: the page puts a file's bytes
// into the module's own folder, names it in an action ("open:PATH", "import:PATH", "paste:PATH"),
// and reads back what "save:PATH" and "export:PATH" wrote there, so the page reads and writes
// exactly the files that kavo-tool reads and writes.
class CWebGame {
 public:
  // The module's folder of files.
  static constexpr std::string_view kFileFolder = "/kavo";

  // A new game on the board of 19, 13 or 9 lines, as the program starts it.
  explicit CWebGame(int32_t lines);
  CWebGame(const CWebGame&) = delete;
  CWebGame& operator=(const CWebGame&) = delete;

  // Applies the action words in order as `kavo-tool play` does, and gives the game as its
  // --json report, with the messages of these actions. A malformed word applies nothing and
  // gives {"error": "..."}. Without mayPutAside an import of a game of another board does not
  // put a modified game aside: it ends, and PutAsideRefused says so, for the save question.
  std::string Run(const std::vector<std::string>& words, bool mayPutAside = true);
  // Runs a game command of the menus, toolbar or keys by its id, as its word would: only while
  // it is enabled. The view's own commands (the number modes) have no word. mayPutAside as for
  // Run.
  std::string Command(int id, bool mayPutAside = true);
  // The game information as the 棋局信息 box edited it (the gameInfo object of the game's
  // report), one step of undo as in the window; the game as Run reports it.
  std::string EditGameInfo(const std::string& gameInfoJson);
  // The game as Run reports it, without messages.
  std::string GameJson() const;
  // What the page shows besides the game: FrameStateJson.
  std::string ViewJson() const;
  // The last Run ended before an import put the modified game aside.
  bool PutAsideRefused() const { return m_bPutAsideRefused; }
  // The sound of the last stone that the last Run or Command placed: "stone", "capture" (a
  // capture of several stones sounds as one), or empty when none placed a stone or the sound is
  // off.
  std::string StoneSoundOfLastRun() const { return m_strStoneSound; }

  // The path of the file of that name (its last part only) in the module's folder.
  static std::string FilePath(const std::string& name);
  // Writes the bytes as that file and gives its path; empty when it cannot be written.
  std::string PutFile(const std::string& name, std::span<const uint8_t> bytes);
  // The bytes of a file of the module's folder; nothing when it cannot be read.
  std::optional<std::vector<uint8_t>> FileBytes(const std::string& path) const;

  // The game as the window keeps it against a crash, for the browser's storage.
  std::vector<uint8_t> KeptGame() const;
  // That game back as the window brings it back, a document of its own where undo stops,
  // saved or not as it was, with its information and comments; bytes kept before they held the
  // information take it from the gameInfo object of the game's report, kept beside them. False
  // when the bytes hold no such game.
  bool RestoreKeptGame(std::span<const uint8_t> bytes, bool modified,
                       const std::string& gameInfoJson);

  // The SGF export's text, for the clipboard.
  std::string CopyText() const { return m_play.CopyText(); }

 private:
  // Applies the actions and reports the game with their messages.
  std::string Apply(const std::vector<PlayAction>& actions, bool mayPutAside);

  CClientDoc m_doc;
  CClientPlay m_play;
  std::vector<std::string> m_messages;
  bool m_bMayPutAside = true;
  bool m_bPutAsideRefused = false;
  std::string m_strStoneSound;
};

// The board point under a pixel of the 600 x 600 board, in the view's pixels; a point off the
// board comes back as it is, for the click to ignore.
Point WebPointFromPixel(int32_t px, int32_t py, int32_t lines);
