#pragma once

#include <cstdint>

#include "messages/move_verdict.h"
#include "rules/move_colour.h"
#include "rules/stone_sides.h"

// How far the judge goes once a test has forbidden the move.
enum class JudgeMode {
  // The first refusal ends the judging: a click or an engine move.
  FirstRefusal,
  // Every test runs, for what the tests leave behind (the remembered single liberty, the
  // conversion); the verdict is still the first refusal. The mechanical arrangement.
  EveryTest,
};

// The forbidden-move tests in their fixed order, for the move with this last digit: the point
// is occupied; a black or white move on a point whose four neighbours are occupied is suicide;
// a black or white move is ko; a flower move is on the opponent's eye or tiger's mouth; a flower
// move fills the last liberty of a neighbouring black or white chain, unless the move is
// converted. The board asked answers, for the move's point:
//   bool IsOccupied();  bool IsEnclosed();  bool IsSuicide(PointState);  bool IsKoRepetition();
//   OpponentShape OpponentShapeAt(int32_t digit);  bool FillsLastLiberty();
//   bool ConvertsFill();  // asked once FillsLastLiberty has answered true
// Always inline, so that a caller with a digit known at compile time (the arrangement's loop)
// pays no branch and no call for it.
template <typename Board>
[[gnu::always_inline]] inline MoveVerdict JudgeMove(Board& board, int32_t digit, JudgeMode mode) {
  MoveVerdict verdict = MoveVerdict::Allowed;
  // Notes a refusal; true when the judging ends with it.
  const auto refuse = [&](MoveVerdict refusal) {
    if (verdict == MoveVerdict::Allowed) {
      verdict = refusal;
    }
    return mode == JudgeMode::FirstRefusal;
  };
  if (board.IsOccupied() && refuse(MoveVerdict::Occupied)) {
    return verdict;
  }
  if (!IsFlowerDigit(digit)) {
    if (board.IsEnclosed() && board.IsSuicide(StateOfDigit(digit)) &&
        refuse(MoveVerdict::Suicide)) {
      return verdict;
    }
    if (board.IsKoRepetition() && refuse(MoveVerdict::Ko)) {
      return verdict;
    }
    return verdict;
  }
  const OpponentShape shape = board.OpponentShapeAt(digit);
  if (shape != OpponentShape::None &&
      refuse(shape == OpponentShape::Eye ? MoveVerdict::OpponentEye
                                         : MoveVerdict::OpponentTigersMouth)) {
    return verdict;
  }
  if (board.FillsLastLiberty() && !board.ConvertsFill()) {
    refuse(MoveVerdict::FillsLastLiberty);
  }
  return verdict;
}
