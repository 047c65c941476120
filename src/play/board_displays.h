#pragma once

#include <array>
#include <cstddef>

// The displays of the board that 查看 switches on and off, each on until the user switches it
// off: the coming move beside the status line and under the mouse, the marks of the points a
// click refuses, the badge of a converted stone, the stones taken, and what the last arrangement
// made passes.
enum class BoardDisplay { NextMove, Forbidden, Converted, Captures, Arrangement };

inline constexpr std::size_t kBoardDisplayCount = 5;

struct BoardDisplays {
  std::array<bool, kBoardDisplayCount> shown{true, true, true, true, true};

  bool Shows(BoardDisplay display) const { return shown[static_cast<std::size_t>(display)]; }
  void Toggle(BoardDisplay display) { shown[static_cast<std::size_t>(display)] = !Shows(display); }
};
