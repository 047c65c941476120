#include "player/playout.h"

#include "player/count.h"
#include "rules/move_colour.h"

namespace {

using Cell = PlayoutBoard::Cell;

constexpr std::array<Cell, 4> kSteps{-kGridSide, kGridSide, -1, 1};
constexpr std::array<Cell, 8> kAround{
    -kGridSide, kGridSide, -1, 1, -kGridSide - 1, -kGridSide + 1, kGridSide - 1, kGridSide + 1};
// Steps of the scan for a random move: none divides 81, 169 or 361, so each visits every cell.
constexpr std::array<int32_t, 8> kStrides{1, 5, 7, 11, 17, 23, 29, 31};

int32_t EmptyAround(const PlayoutBoard& board, Cell c) {
  int32_t empty = 0;
  for (const Cell step : kSteps) {
    empty += static_cast<int32_t>(board.At(c + step) == kEmpty);
  }
  return empty;
}

// A flower stone touching the mover's stones and none of the opponent's takes room from the
// mover alone.
bool WastesFlower(const PlayoutBoard& board, Cell c) {
  const PointState own = board.Mover();
  bool touchesOwn = false;
  for (const Cell step : kSteps) {
    const PointState s = board.At(c + step);
    if (s == -own) {
      return false;
    }
    touchesOwn |= s == own;
  }
  return touchesOwn;
}

// A move the playout may choose at the empty cell: legal, and no waste of one's own room.
bool IsGoodMove(PlayoutBoard& board, Cell c) {
  if (board.At(c) != kEmpty || board.FillsOwnEye(c)) {
    return false;
  }
  if (IsFlowerDigit(board.NextDigit()) && WastesFlower(board, c)) {
    return false;
  }
  return board.IsLegal(c);
}

// Takes an opponent chain in atari at or next to the last move, or saves one's own there when
// its liberty leads to more room.
Cell AnswerToLastMove(PlayoutBoard& board) {
  const Cell last = board.LastMove();
  if (last < 0) {
    return PlayoutBoard::kNoCell;
  }
  const PointState own = board.Mover();
  const ArrangementBoard& fast = board.Fast();
  for (int32_t i = -1; i < 4; ++i) {
    const Cell n = i < 0 ? last : last + kSteps[static_cast<std::size_t>(i)];
    const PointState s = board.At(n);
    if (!IsBlackOrWhite(s) || !fast.IsInAtari(n)) {
      continue;
    }
    const Cell liberty = fast.OnlyLibertyOf(n);
    const bool worth = s == -own || EmptyAround(board, liberty) >= 2;
    if (worth && board.IsLegal(liberty)) {
      return liberty;
    }
  }
  return PlayoutBoard::kNoCell;
}

Cell NearLastMove(PlayoutBoard& board, PlayerRandom& random) {
  const Cell last = board.LastMove();
  if (last < 0) {
    return PlayoutBoard::kNoCell;
  }
  const uint32_t start = random.Below(kAround.size());
  for (uint32_t i = 0; i < kAround.size(); ++i) {
    const Cell c = last + kAround[(start + i) % kAround.size()];
    if (IsGoodMove(board, c)) {
      return c;
    }
  }
  return PlayoutBoard::kNoCell;
}

}  // namespace

Cell ChoosePlayoutMove(PlayoutBoard& board, PlayerRandom& random) {
  if (const Cell answer = AnswerToLastMove(board); answer != PlayoutBoard::kNoCell) {
    return answer;
  }
  if (random.Percent(50)) {
    if (const Cell near = NearLastMove(board, random); near != PlayoutBoard::kNoCell) {
      return near;
    }
  }
  const auto count = static_cast<uint32_t>(board.CellCount());
  const uint32_t start = random.Below(count);
  const auto stride = static_cast<uint32_t>(kStrides[random.Below(kStrides.size())]);
  uint32_t index = start;
  for (uint32_t i = 0; i < count; ++i) {
    const Cell c = board.Cells()[index];
    if (IsGoodMove(board, c)) {
      return c;
    }
    index += stride;
    if (index >= count) {
      index -= count;
    }
  }
  return PlayoutBoard::kPass;
}

double RunPlayout(PlayoutBoard& board, PlayerRandom& random, double komi, AmafMarks& marks,
                  int32_t depth) {
  const int64_t cap = board.MoveCount() + 3 * static_cast<int64_t>(board.CellCount());
  while (board.PassesInARow() < 2 && board.MoveCount() < cap) {
    const Cell c = ChoosePlayoutMove(board, random);
    if (c == PlayoutBoard::kPass) {
      board.Pass();
    } else {
      marks.Note(c, board.Mover(), depth);
      board.Play(c);
    }
    ++depth;
  }
  return CountBoard(board.Grid(), board.Size(), komi).Margin();
}
