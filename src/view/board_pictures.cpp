/*
 * Renders boards and stones into images at a device pixel ratio and caches them by size, state,
 * ratio and label style. Board and Stone both go through Picture, which draws on a miss; kBoardKey
 * in place of a stone's state selects the board.
 */
#include "view/board_pictures.h"

#include <QPainter>
#include <cmath>

#include "script/board_geometry.h"
#include "view/board_drawing.h"

namespace {

// The board's background state in the cache key.
constexpr PointState kBoardKey = kOffBoard;

QImage NewImage(int logicalSide, qreal ratio) {
  // A side of 600 at ratio 1.25 gives 750 pixels, while painters still work in the logical 600.
  const int side = static_cast<int>(std::lround(logicalSide * ratio));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

QImage DrawBoardPicture(BoardSize size, qreal ratio, LabelStyle labels) {
  QImage image = NewImage(kBoardPixels, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRect(0, 0, kBoardPixels, kBoardPixels), WoodPicture());
  PaintGridAndLabels(painter, size, labels);
  painter.end();
  return image;
}

QImage DrawStonePicture(BoardSize size, PointState state, qreal ratio) {
  QImage image = NewImage(CellSize(size), ratio);
  // A new image's pixels are undefined, and the stone does not cover its corners.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintStone(painter, size, state, StoneDrawing::Picture);
  painter.end();
  return image;
}

const QImage& CBoardPictures::Picture(const Key& key) {
  if (const auto it = m_pictures.find(key); it != m_pictures.end()) {
    return it->second;
  }
  const auto [size, state, ratio, labels] = key;
  if (m_pictures.size() >= kMaxPictures) {
    // This ends references handed out for other ratios. Pictures of the current ratio stay, so the
    // limit is not strict.
    std::erase_if(m_pictures,
                  [ratio](const auto& entry) { return std::get<2>(entry.first) != ratio; });
  }
  QImage picture = state == kBoardKey ? DrawBoardPicture(size, ratio, labels)
                                      : DrawStonePicture(size, state, ratio);
  return m_pictures.emplace(key, std::move(picture)).first->second;
}

const QImage& CBoardPictures::Board(BoardSize size, qreal ratio, LabelStyle labels) {
  return Picture({size, kBoardKey, ratio, labels});
}

const QImage& CBoardPictures::Stone(BoardSize size, PointState state, qreal ratio) {
  // Stones carry no labels; one fixed style avoids duplicate entries.
  return Picture({size, state, ratio, LabelStyle::FromCentre});
}
