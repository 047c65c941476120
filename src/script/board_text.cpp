/*
 * Draws the board as rows of characters and puts them into the plain-text report, between the
 * messages and the status lines. Only the document and the kept count are read; nothing in the
 * game is changed.
 */
#include "script/board_text.h"

#include "script/count_report.h"

namespace {

char PointChar(PointState state) {
  switch (state) {
    case kEmpty:
      return '.';
    case kBlack:
      return 'X';
    case kWhite:
      return 'O';
    case kFlower:
      return '*';
    default:
      // A state without a sign of its own still takes one character, so the columns stay aligned.
      return '?';
  }
}

}  // namespace

std::vector<std::string> BoardRows(const CClientDoc& doc) {
  const int32_t n = LineCount(doc.GetBoardSize());
  std::vector<std::string> rows;
  for (int32_t y = 1; y <= n; ++y) {
    std::string row;
    for (int32_t x = 1; x <= n; ++x) {
      row += PointChar(doc.GetBoard().At(Point{x, y}));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string GameText(const CClientPlay& play, const std::vector<std::string>& messages) {
  const CClientDoc& doc = play.Doc();
  std::string text;
  for (const std::string& message : messages) {
    text += message + '\n';
  }
  for (const std::string& row : BoardRows(doc)) {
    text += row + '\n';
  }
  text += "status: " + StatusText(doc) + ' ' + doc.GetCaptureText() + '\n';
  text += "moves: " + std::to_string(doc.GetMoveCount()) + '/' +
          std::to_string(doc.GetMoves().GetSize()) + '\n';
  // The count line is there only while a count is kept, and it brings its own line feed.
  if (const GameCount* count = play.KeptCount()) {
    text += CountTextLine(*count);
  }
  return text;
}
