/*
 * Plays one whole game on its own document. The side to move proposes, the proposal is checked and
 * then placed or recorded as a pass, and both players are told once the document holds it. Two
 * passes in a row or the move cap end the game, and the board is counted as it stands.
 */
#include "player/match_game.h"

#include <random>

#include "document/client_doc.h"
#include "engine/engine_moves.h"
#include "rules/move_colour.h"

MatchGame PlayMatchGame(BoardSize size, double komi, GamePlayer& black, GamePlayer& white,
                        uint64_t seed) {
  CClientDoc doc;
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  MatchGame game;
  // On 19 lines the cap is 4 * 19 * 19 = 1444 moves.
  const int64_t cap = 4 * int64_t{LineCount(size)} * LineCount(size);
  int32_t passesInARow = 0;
  while (passesInARow < 2 && doc.GetMoveCount() < cap) {
    const bool blackMoves = (doc.GetMoveCount() + 1) % 2 != 0;
    GamePlayer& mover = blackMoves ? black : white;
    GamePlayer& other = blackMoves ? white : black;
    const PlayerMove move = mover.NextMove(doc);
    std::optional<Point> point;
    bool convert = false;
    if (!move.pass) {
      // After 18 or 19 moves the coming one is a 9th or 10th; at other times the request to
      // convert is dropped, not the move.
      const bool mayConvert =
          move.convert && doc.GetFlowerConvertible() == 1 &&
          (LastDigit(doc.GetMoveCount()) == 8 || LastDigit(doc.GetMoveCount()) == 9);
      if (IsPlayable(move.point, size) &&
          doc.Judge(move.point, mayConvert) == MoveVerdict::Allowed) {
        point = move.point;
        convert = mayConvert;
      } else {
        // Counted even when the fallback finds no point and the turn becomes a pass.
        ++game.replaced;
        point = ChooseFallbackMove(doc, random);
      }
    }
    if (point) {
      doc.PlaceStone(*point, convert);
      doc.NoteConversionChance(*point);
      passesInARow = 0;
    } else {
      doc.RecordPass(PassPoint(size));
      ++passesInARow;
    }
    mover.MovePlayed(doc, true);
    other.MovePlayed(doc, false);
  }
  game.moves = doc.GetMoveCount();
  game.count = CountBoard(doc.GetBoard(), size, komi);
  game.record = doc.GetMoves();
  return game;
}
