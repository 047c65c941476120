#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/board_grid.h"
#include "rules/liberties.h"
#include "rules/position.h"

// Board pictures for tests: one text per row, top row first, the first symbol in column 1.
// ". " empty, "X" black, "O" white, "*" flower, "#" border; spaces are only for the eye.
using Diagram = std::vector<std::string>;

struct DiagramStone {
  Point point;
  PointState state = kEmpty;
};

inline char SymbolOf(PointState state) {
  switch (state) {
    case kEmpty:
      return '.';
    case kBlack:
      return 'X';
    case kWhite:
      return 'O';
    case kFlower:
      return '*';
    case kOffBoard:
      return '#';
    default:
      return '?';
  }
}

// The stones of a picture in reading order: rows from the top, each from the left.
inline std::vector<DiagramStone> StonesOf(const Diagram& rows) {
  std::vector<DiagramStone> stones;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    int32_t x = 0;
    for (char c : rows[row]) {
      if (c == ' ') {
        continue;
      }
      ++x;
      const Point p{x, static_cast<int32_t>(row) + 1};
      switch (c) {
        case '.':
          break;
        case 'X':
          stones.push_back({p, kBlack});
          break;
        case 'O':
          stones.push_back({p, kWhite});
          break;
        case '*':
          stones.push_back({p, kFlower});
          break;
        default:
          ADD_FAILURE() << "unknown symbol '" << c << "' in a board picture";
      }
    }
  }
  return stones;
}

// One stone set the way a game sets it: the cell, then the chain update. No capture.
inline void SetStone(Position& position, Point p, PointState state) {
  position.m_board.Set(p, state);
  UpdateChains(position.m_chainList, position.m_board, p);
}

// Sets the picture's stones one by one in reading order, each with its chain update.
inline void SetStones(Position& position, const Diagram& rows) {
  for (const DiagramStone& stone : StonesOf(rows)) {
    SetStone(position, stone.point, stone.state);
  }
}

// The top-left columns x rows of the grid as a picture, symbols separated by single spaces.
inline Diagram DiagramOf(const BoardGrid& grid, int32_t columns, int32_t rows) {
  Diagram out;
  for (int32_t y = 1; y <= rows; ++y) {
    std::string line;
    for (int32_t x = 1; x <= columns; ++x) {
      if (x > 1) {
        line += ' ';
      }
      line += SymbolOf(grid.At({x, y}));
    }
    out.push_back(line);
  }
  return out;
}

// The whole playing area of the board.
inline Diagram DiagramOf(const BoardGrid& grid, BoardSize size) {
  return DiagramOf(grid, LineCount(size), LineCount(size));
}
