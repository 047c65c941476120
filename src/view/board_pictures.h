#pragma once

#include <QImage>
#include <map>
#include <tuple>

#include "rules/board_grid.h"
#include "script/board_labels.h"

// The board picture of each size (600 x 600: wood, grid, star points, coordinate labels) and
// its three stone pictures, drawn by the program the first time they are asked for at a
// device pixel ratio and kept from then on.
class CBoardPictures {
 public:
  const QImage& Board(BoardSize size, qreal ratio, LabelStyle labels = LabelStyle::FromCentre);
  // The stone picture of a black, white or flower state: the disc alone, transparent around it,
  // CellSize pixels square.
  const QImage& Stone(BoardSize size, PointState state, qreal ratio);

 private:
  using Key = std::tuple<BoardSize, PointState, qreal, LabelStyle>;
  const QImage& Picture(const Key& key);

  // A view that is resized asks at ever new ratios: beyond this many pictures those of other
  // ratios go.
  static constexpr std::size_t kMaxPictures = 32;
  std::map<Key, QImage> m_pictures;
};

// The pictures themselves, drawn afresh.
QImage DrawBoardPicture(BoardSize size, qreal ratio, LabelStyle labels = LabelStyle::FromCentre);
QImage DrawStonePicture(BoardSize size, PointState state, qreal ratio);
