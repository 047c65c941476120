/*
 * Builds the game's report as one JSON object, or as text through GameText. GameJsonText feeds
 * values one after another to JsonObjectText, which pairs them with kGameJsonKeys by position
 * alone, so the order of the calls must match the order of the keys. Smaller functions prepare the
 * nested values, and the kept count follows after the fixed keys.
 */
#include "script/game_json.h"

#include <cassert>
#include <nlohmann/json.hpp>
#include <string_view>

#include "play/move_outlook.h"
#include "script/board_text.h"
#include "script/count_report.h"

namespace {

// The object is written key by key, so that a record of a million entries goes out as text
// without first becoming a million JSON values. Each value takes the next key of kGameJsonKeys.
class JsonObjectText {
 public:
  template <typename Value>
  void Field(const Value& value) {
    // The key goes out before its value, and this also moves on to the next key.
    Key();
    // Texts from outside (an engine's error) may hold bytes that are not UTF-8.
    m_text += nlohmann::ordered_json(value).dump(-1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace);
  }
  // The next key is left out.
  void SkipField() { ++m_nKeys; }
  // A value already written as JSON text.
  void RawField(const std::string& json) {
    Key();
    m_text += json;
  }
  // A key that is there only sometimes, after all the keys that always are.
  void OptionalRawField(std::string_view key, const std::string& json) {
    // Every fixed key must have been written or skipped by now.
    assert(m_nKeys == kGameJsonKeys.size());
    m_text += ',' + nlohmann::json(key).dump() + ':' + json;
  }
  // The opening brace comes with the first key, so at least one field must be written before this.
  std::string Close() {
    assert(m_nKeys == kGameJsonKeys.size());
    return m_text + '}';
  }

 private:
  void Key() {
    // Empty text means that no key has been written yet. SkipField adds no text, so a skipped key
    // leaves no stray comma.
    m_text += m_text.empty() ? '{' : ',';
    assert(m_nKeys < kGameJsonKeys.size());
    m_text += nlohmann::json(kGameJsonKeys[m_nKeys++]).dump();
    m_text += ':';
  }

  std::string m_text;
  // The index of the next key in kGameJsonKeys, counting skipped keys as well.
  std::size_t m_nKeys = 0;
};

std::string RecordText(const MoveRecord& record) {
  std::string text = "[";
  for (const MoveEntry& entry : record.Entries()) {
    // Longer than the opening bracket means an entry is already there. Two entries give
    // [[4,4],[16,3]], an empty record gives [].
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

nlohmann::ordered_json NextJson(const CClientPlay& play) {
  const NextMove next = NextMoveOf(play);
  return {
      {"move", next.number}, {"colour", StateWord(next.state)}, {"convertible", next.convertible}};
}

nlohmann::ordered_json ForbiddenJson(const CClientPlay& play) {
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (const RefusedPoint& refused : ForbiddenPoints(play)) {
    points.push_back(
        {{"x", refused.point.x}, {"y", refused.point.y}, {"reason", RefusalText(refused.verdict)}});
  }
  return points;
}

nlohmann::ordered_json ArrangedJson(const std::vector<ArrangedPass>& made) {
  const ArrangementSummary summary = SummarizeArrangement(made);
  // Made an object at once, so that with no rule to report it is written as {} and not as null.
  nlohmann::ordered_json byRule = nlohmann::ordered_json::object();
  for (const auto& rule : summary.byRule) {
    byRule[std::string(RefusalText(rule.verdict))] = rule.count;
  }
  return {{"passes", summary.passes}, {"byRule", byRule}, {"moves", summary.moves}};
}

}  // namespace

std::string GameJsonText(const CClientPlay& play, const std::vector<std::string>& messages) {
  const CClientDoc& doc = play.Doc();
  // A new field needs its key at the same place in kGameJsonKeys. The assertions compare only the
  // number of keys: two calls swapped would go out under each other's names unnoticed.
  JsonObjectText game;
  game.Field(LineCount(doc.GetBoardSize()));
  game.Field(doc.GetMoveCount());
  game.RawField(RecordText(doc.GetMoves()));
  game.Field(BoardRows(doc));
  game.Field(doc.GetColourText());
  game.Field(doc.GetColLabel());
  // A label of 0 stands for none; without this test the string would hold a zero character instead
  // of being empty.
  game.Field(doc.GetRowLabel() == 0 ? std::string() : std::string(1, doc.GetRowLabel()));
  game.Field(StatusText(doc));
  game.Field(doc.GetCaptureText());
  game.Field(doc.GetCaptureMode());
  game.Field(doc.IsModified());
  game.Field(doc.GetFlowerConvertible());
  // Goes out as the number 1 or 0, not as true or false.
  game.Field(play.m_bFlowerConvert ? 1 : 0);
  game.Field(GameInfoJson(doc.GetGameInfo()));
  game.Field(CommentsJson(doc.GetComments()));
  game.Field(messages);
  game.Field(NextJson(play));
  game.Field(ForbiddenJson(play));
  const TakenStones taken = doc.GetTaken();
  game.Field(nlohmann::ordered_json{{"black", taken.black}, {"white", taken.white}});
  if (play.LastArrangement()) {
    game.Field(ArrangedJson(*play.LastArrangement()));
  } else {
    // Still uses up the key, so that the count in Close comes out right when there is no
    // arrangement.
    game.SkipField();
  }
  // Must stay after the last fixed field, as OptionalRawField requires.
  if (const GameCount* count = play.KeptCount()) {
    game.OptionalRawField("count", CountJsonText(*count));
  }
  return game.Close();
}

nlohmann::ordered_json GameInfoJson(const GameInfo& info) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, field] : kGameInfoProperties) {
    // The table pairs each property name with a pointer to a member of GameInfo. No value is
    // tested, so every property is present in the object.
    json[std::string(key)] = info.*field;
  }
  return json;
}

nlohmann::ordered_json CommentsJson(const MoveComments& comments) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [move, text] : comments) {
    // JSON keys are strings, so move 12 is filed under "12".
    json[std::to_string(move)] = text;
  }
  return json;
}

std::string GameJsonKeyList() {
  std::string list;
  for (std::size_t i = 0; i < kGameJsonKeys.size(); ++i) {
    if (i > 0) {
      // The last key is joined with "and", the others with commas: a, b and c. A single key stands
      // alone.
      list += i + 1 == kGameJsonKeys.size() ? " and " : ", ";
    }
    list += kGameJsonKeys[i];
  }
  return list;
}

std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json) {
  // GameJsonText ends at its closing brace and gets a line feed here; GameText already ends with
  // one.
  return json ? GameJsonText(play, messages) + '\n' : GameText(play, messages);
}
