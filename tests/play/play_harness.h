#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/client_play.h"
#include "rules/move_colour.h"
#include "support/board_diagram.h"
#include "support/point_print.h"

// What a refused click must leave as it was.
struct GameState {
  BoardGrid board;
  std::vector<Chain> chains;
  int32_t moveCount;
  std::size_t recordLength;
  bool modified;
  std::string colour;

  explicit GameState(const CClientDoc& doc)
      : board(doc.GetBoard()),
        chains(ChainsOf(doc.GetChainList())),
        moveCount(doc.GetMoveCount()),
        recordLength(doc.GetMoves().GetSize()),
        modified(doc.IsModified()),
        colour(doc.GetColourText()) {}

  bool operator==(const GameState&) const = default;
};

// A document and its play handlers, with the messages and redraw requests collected.
class PlayHarness {
 public:
  explicit PlayHarness(BoardSize size = BoardSize::Lines9) {
    play.m_showMessage = [this](const UserMessage& m) { messages.push_back(m); };
    play.m_changed = [this] { ++redraws; };
    if (size != doc.GetBoardSize()) {
      play.OnBoardSize(size);
      redraws = 0;
    }
  }
  PlayHarness(const PlayHarness&) = delete;
  PlayHarness& operator=(const PlayHarness&) = delete;

  // A left click on a board point: the text of the message it showed, or "" for none.
  std::string Click(Point p) {
    const std::size_t before = messages.size();
    play.OnLButtonDown(p);
    if (messages.size() == before) {
      return "";
    }
    EXPECT_EQ(messages.size(), before + 1);
    EXPECT_EQ(messages.back().kind, MessageKind::RuleNotice);
    return messages.back().text;
  }

  // Plays the picture's stones by clicks, each colour in reading order, passing whenever the
  // colour of the next move number has no stone left to play.
  ::testing::AssertionResult PlayStones(const Diagram& rows) {
    std::vector<Point> black, white, flower;
    for (const DiagramStone& s : StonesOf(rows)) {
      (s.state == kBlack ? black : s.state == kWhite ? white : flower).push_back(s.point);
    }
    std::size_t b = 0, w = 0, f = 0;
    while (b < black.size() || w < white.size() || f < flower.size()) {
      const PointState state = StateByNumber(int64_t{doc.GetMoveCount()} + 1);
      std::vector<Point>& list = state == kBlack ? black : state == kWhite ? white : flower;
      std::size_t& next = state == kBlack ? b : state == kWhite ? w : f;
      if (next == list.size()) {
        play.OnPass();
        continue;
      }
      const Point p = list[next++];
      const std::string refusal = Click(p);
      if (!refusal.empty()) {
        return ::testing::AssertionFailure()
               << "(" << p.x << ", " << p.y << ") was refused: " << refusal;
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Passes until the given number of moves is on the board.
  void PassUntil(int32_t moveCount) {
    ASSERT_LE(doc.GetMoveCount(), moveCount);
    while (doc.GetMoveCount() < moveCount) {
      play.OnPass();
    }
  }

  CClientDoc doc;
  CClientPlay play{doc};
  std::vector<UserMessage> messages;
  int redraws = 0;
};
