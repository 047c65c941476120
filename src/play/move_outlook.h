#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "document/client_doc.h"
#include "messages/move_verdict.h"
#include "play/client_play.h"
#include "rules/board_grid.h"

// What the board shows of the coming move and of the way to the position shown, for every face:
// the next stone, the points a click refuses, the stones taken, the converted stones and what
// the last arrangement did. Each asks the rules' own answers (the click's verdict, the
// conversion command's condition), never a rule of its own.

struct NextMove {
  // The coming move's number and its place in the block of ten (1..10).
  int64_t number = 1;
  int32_t placeInBlock = 1;
  // The stone it puts down: flower for the 9th and 10th, black or white once the conversion is
  // armed.
  PointState state = kBlack;
  // The coming flower stone may be converted (the conversion command would arm).
  bool convertible = false;
};

NextMove NextMoveOf(const CClientPlay& play);

// "黑", "白", "花", or "可变黑白" for a flower stone that may be converted.
std::string_view NextColourWord(const NextMove& next);
// "black", "white" or "flower".
std::string_view StateWord(PointState state);

// Every empty point of the board where a left click now would be refused, with the refusal,
// column by column and each column from the top; none while clicks are ignored (the engine's
// turn, a lost engine link).
std::vector<RefusedPoint> ForbiddenPoints(const CClientPlay& play);

// The refusals only a flower move meets (the opponent's eye or tiger's mouth, the last
// liberty), which the board marks apart from the others.
constexpr bool IsFlowerProhibition(MoveVerdict verdict) {
  return verdict == MoveVerdict::OpponentEye || verdict == MoveVerdict::OpponentTigersMouth ||
         verdict == MoveVerdict::FillsLastLiberty;
}

// The stones of the board, one per point row by row from the top, that a 9th or 10th move put
// down as black or white: the newest entry up to the position shown at a black or white stone is
// a flower move's.
std::vector<bool> ConvertedStones(const CClientDoc& doc);

// What the last mechanical arrangement turned into passes, by refusal in the tests' order.
struct ArrangementSummary {
  struct RuleCount {
    MoveVerdict verdict = MoveVerdict::Allowed;
    std::size_t count = 0;
  };
  std::size_t passes = 0;
  std::vector<RuleCount> byRule;
  // The move numbers of the new passes, in record order.
  std::vector<int64_t> moves;
};

ArrangementSummary SummarizeArrangement(const std::vector<ArrangedPass>& made);
