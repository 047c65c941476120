#pragma once

#include <string_view>

#include "messages/message_texts.h"

// What the forbidden-move tests say of a move: allowed, or the first test that forbids it.
enum class MoveVerdict {
  Allowed,
  OffBoard,  // not a point of the board
  Occupied,
  Suicide,
  Ko,
  OpponentEye,
  OpponentTigersMouth,
  FillsLastLiberty,
  RecordFull,  // the record holds as many moves as a record file may
};

// The box a click shows for the verdict; empty for an allowed move and for a point off the
// board, where a click does nothing.
constexpr std::string_view RefusalText(MoveVerdict verdict) {
  switch (verdict) {
    case MoveVerdict::Allowed:
    case MoveVerdict::OffBoard:
      break;
    case MoveVerdict::Occupied:
      return texts::kOccupied;
    case MoveVerdict::Suicide:
      return texts::kSuicide;
    case MoveVerdict::Ko:
      return texts::kKo;
    case MoveVerdict::OpponentEye:
      return texts::kOpponentEye;
    case MoveVerdict::OpponentTigersMouth:
      return texts::kOpponentTigersMouth;
    case MoveVerdict::FillsLastLiberty:
      return texts::kFillsLastLiberty;
    case MoveVerdict::RecordFull:
      return texts::kRecordFull;
  }
  return {};
}
