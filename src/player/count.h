#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/board_grid.h"

// Kavo's count (数子), the program's own convention: area counting of the board as it stands.
// A side's points are its stones plus every empty point whose region (empty points joined
// through their neighbours) touches stones of that side and none of the other's. Flower stones
// and the edge neither count nor decide: a region touching only flower stones, or both colours,
// counts for nobody. Dead stones are taken off by hand before the count.
struct GameCount {
  int32_t black = 0;
  int32_t white = 0;
  double komi = 0;

  // Black's points minus white's minus komi: above zero black wins.
  double Margin() const { return black - white - komi; }
};

inline constexpr double kDefaultKomi = 7.5;

GameCount CountBoard(const BoardGrid& grid, BoardSize size, double komi);
// Whom each point of the board counts for: kBlack or kWhite for a side's stone or territory,
// kEmpty for a point of nobody's (a flower stone too); row by row from the top, each row from
// the left.
std::vector<PointState> CountedOwners(const BoardGrid& grid, BoardSize size);

// A number of points in its shortest form: "7.5", "9", "-0.5".
std::string PointsText(double points);
// "B+2.5", "W+0.5", or "0" for a draw.
std::string ResultText(const GameCount& count);
// "黑胜 2.5", "白胜 0.5", or "和棋" for a draw.
std::string ChineseResultText(const GameCount& count);
