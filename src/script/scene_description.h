#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/board_grid.h"
#include "rules/point.h"
#include "script/board_labels.h"

class CClientPlay;

// Everything the picture of the board shows, as plain values: the stones, the last-move marker,
// the move numbers, the status line and the line of game information. The window, the printer
// and the picture files draw from it, and so does kavo-tool's module of pictures, which holds
// nothing of the game itself.
struct SceneDescription {
  // A move number on its point, which may lie just left of or above the board, where its number
  // falls off the picture.
  struct Number {
    Point point;
    int32_t number = 0;
    // It stands on a flower stone, and is outlined to stand out from the grey.
    bool onFlower = false;
    // It stands on a black stone: a centred number is written in white.
    bool onBlack = false;
    // The move has a comment, and its number is underlined.
    bool commented = false;
  };

  BoardSize size = BoardSize::Lines9;
  // The state of each point, row by row from the top, each row from the left.
  std::vector<PointState> points;
  std::optional<Point> marker;
  // The black and white stones that a 9th or 10th move put down, each with a flower badge.
  std::vector<Point> converted;
  // Newest first, each on its point.
  std::vector<Number> numbers;
  // The numbers are centred on their stones, in black or white to stand out from the stone,
  // instead of at the corner of the cell.
  bool centredNumbers = false;
  // The coordinate labels of the board, and the status line's name of the last point.
  LabelStyle labels = LabelStyle::FromCentre;
  // The status line under the board (the last move, the capture mode), drawn while a move is on
  // the board.
  bool showsStatusLine = false;
  std::string statusText;
  std::string captureText;
  // Empty when there is none to show.
  std::string infoLine;
  // While the board's count is kept: whom each point counts for (kBlack, kWhite, or kEmpty for
  // nobody), in the order of points, and the count's text; both empty otherwise.
  std::vector<PointState> territory;
  std::string countText;

  // The state of a point of the board (1..N in both directions).
  PointState At(Point p) const { return points[IndexOf(p)]; }
  // Whom the point counts for; kEmpty when no count is kept.
  PointState OwnerOf(Point p) const { return territory.empty() ? kEmpty : territory[IndexOf(p)]; }
  std::size_t IndexOf(Point p) const {
    return static_cast<std::size_t>((p.y - 1) * LineCount(size) + (p.x - 1));
  }
};

// The scene of the game as the play controller shows it now.
SceneDescription DescribeScene(const CClientPlay& play);
// The same, with the line of game information naming no file: the picture that the window
// exports unless it is asked to name the file.
SceneDescription DescribeSceneWithoutFile(const CClientPlay& play);

// A picture file holds the screen's pixels (PNG) or the scene as shapes and text (SVG).
enum class PictureFormat { Png, Svg };
