/*
 * Turns a game in play into the report text, as JSON or as plain text. GameJsonText feeds the
 * document's fields one after another to a small writer that holds only the growing text, and
 * GameReport picks the form. The order of the calls is the order of the keys.
 */
#include "tool/game_json.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "tool/board_text.h"

namespace {

// The object is written key by key, so that a record of a million entries goes out as text
// without first becoming a million JSON values.
class JsonObjectText {
 public:
  // A bare dump() throws on bytes that are not UTF-8; the replace handler keeps the report going.
  template <typename Value>
  void Field(std::string_view key, const Value& value) {
    Key(key);
    // Texts from outside (an engine's error) may hold bytes that are not UTF-8.
    m_text += nlohmann::ordered_json(value).dump(-1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace);
  }
  // Leaves the object waiting for a value, which the caller must append before the next key. Empty
  // text means no key yet, so the first key opens the brace and later ones put a comma.
  void Key(std::string_view key) {
    m_text += m_text.empty() ? '{' : ',';
    m_text += nlohmann::json(key).dump();
    m_text += ':';
  }
  std::string& Text() { return m_text; }
  std::string Close() { return m_text + '}'; }

 private:
  std::string m_text;
};

std::string RecordText(const MoveRecord& record) {
  std::string text = "[";
  for (const MoveEntry& entry : record.Entries()) {
    // Longer than the opening bracket means an entry is already there: two entries give
    // [[3,4],[5,6]], none gives [].
    if (text.size() > 1) {
      text += ',';
    }
    text += '[';
    text += std::to_string(entry.x);
    text += ',';
    text += std::to_string(entry.y);
    text += ']';
  }
  text += ']';
  return text;
}

}  // namespace

std::string GameJsonText(const CClientPlay& play, const std::vector<std::string>& messages) {
  const CClientDoc& doc = play.Doc();
  JsonObjectText game;
  game.Field("size", LineCount(doc.m_boardSize));
  game.Field("moveCount", doc.m_nMoveCount);
  game.Key("record");
  game.Text() += RecordText(doc.m_moves);
  game.Field("board", BoardRows(doc));
  game.Field("colour", doc.m_strColour);
  game.Field("colLabel", doc.m_strColLabel);
  // A zero label becomes an empty string, not a string holding a NUL character.
  game.Field("rowLabel", doc.m_chRowLabel == 0 ? std::string() : std::string(1, doc.m_chRowLabel));
  game.Field("status", StatusText(doc));
  game.Field("captureText", doc.m_strCaptureMode);
  game.Field("captureMode", doc.m_nCaptureMode);
  game.Field("modified", doc.IsModified());
  game.Field("flowerConvertible", doc.m_nFlowerConvertible);
  game.Field("flowerConvert", play.m_bFlowerConvert ? 1 : 0);
  game.Field("messages", messages);
  return game.Close();
}

std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json) {
  return json ? GameJsonText(play, messages) + '\n' : GameText(play, messages);
}
