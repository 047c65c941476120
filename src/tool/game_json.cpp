#include "tool/game_json.h"

#include "tool/board_text.h"

nlohmann::ordered_json GameJson(const CClientPlay& play, const std::vector<std::string>& messages) {
  const CClientDoc& doc = play.Doc();
  nlohmann::ordered_json record = nlohmann::ordered_json::array();
  for (const MoveEntry& entry : doc.m_moves.Entries()) {
    record.push_back({entry.x, entry.y});
  }
  nlohmann::ordered_json game;
  game["size"] = LineCount(doc.m_boardSize);
  game["moveCount"] = doc.m_nMoveCount;
  game["record"] = std::move(record);
  game["board"] = BoardRows(doc);
  game["colour"] = doc.m_strColour;
  game["colLabel"] = doc.m_strColLabel;
  game["rowLabel"] = doc.m_chRowLabel == 0 ? std::string() : std::string(1, doc.m_chRowLabel);
  game["status"] = StatusText(doc);
  game["captureText"] = doc.m_strCaptureMode;
  game["captureMode"] = doc.m_nCaptureMode;
  game["modified"] = doc.IsModified();
  game["flowerConvertible"] = doc.m_nFlowerConvertible;
  game["flowerConvert"] = play.m_bFlowerConvert ? 1 : 0;
  game["messages"] = messages;
  return game;
}

std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json) {
  return json ? GameJson(play, messages).dump() + '\n' : GameText(play, messages);
}
