#include "play/game_info_line.h"

#include <vector>

#include "messages/message_texts.h"
#include "support/shown_text.h"

namespace {

constexpr std::string_view kSeparator = "  ";

// The words that are not empty, with a blank between them.
std::string Joined(const std::vector<std::string_view>& words, std::string_view between) {
  std::string text;
  for (const std::string_view word : words) {
    if (word.empty()) {
      continue;
    }
    if (!text.empty()) {
      text += between;
    }
    text += word;
  }
  return text;
}

// "黑 Name 9p", or nothing when the file names neither player nor rank.
std::string Player(std::string_view colour, const std::string& name, const std::string& rank) {
  if (name.empty() && rank.empty()) {
    return {};
  }
  return Joined({colour, name, rank}, " ");
}

}  // namespace

std::string GameInfoLine(const CClientPlay& play, GameInfoFile fileShown) {
  const CClientDoc& doc = play.Doc();
  const GameInfo& info = doc.GetGameInfo();
  std::string file;
  if (fileShown == GameInfoFile::Named && (!doc.GetPathName().empty() || doc.IsModified())) {
    file = doc.GetTitle().empty() ? std::string(texts::kUntitled) : doc.GetTitle();
    if (doc.IsModified()) {
      file += texts::kUnsavedMark;
    }
  }
  const std::string black = Player(texts::kBlackWord, info.blackPlayer, info.blackRank);
  const std::string white = Player(texts::kWhiteWord, info.whitePlayer, info.whiteRank);
  // Text values may span lines, hold control characters or turn the text's direction; the line
  // under the board is one line, read as it stands, in the window, the pictures and the page.
  return ShownLine(
      Joined({file, black, white, info.result, info.date, info.event, info.gameName}, kSeparator));
}
