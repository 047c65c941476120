#include "view/board_scene.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <utility>

#include "script/board_geometry.h"
#include "view/board_drawing.h"
#include "view/centred_numbers.h"

namespace {

// Where the board and its stones come from: the pictures at a device pixel ratio, or, without
// pictures, shapes drawn on the painter.
struct BoardSource {
  CBoardPictures* pictures = nullptr;
  qreal ratio = 1;
};

void PaintBoard(QPainter& painter, const SceneDescription& scene, const BoardSource& source) {
  if (source.pictures != nullptr) {
    painter.drawImage(0, 0, source.pictures->Board(scene.size, source.ratio, scene.labels));
    return;
  }
  painter.save();
  // The labels in the font that the pictures are drawn with, whatever the device's own is.
  painter.setFont(QFont());
  PaintWoodBands(painter);
  PaintGridAndLabels(painter, scene.size, scene.labels);
  painter.restore();
}

// Texts are drawn without smoothing, so every pixel of a number has the number's own colour.
QFont TextFont(int pixelSize) {
  QFont font;
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

int NumberPixelSize(BoardSize size) {
  return size == BoardSize::Lines19 ? 12 : 15;
}

// However small the picture is drawn, a number keeps this many device pixels.
constexpr qreal kMinNumberDevicePixels = 9;
// A number on a flower stone gets an outline in this colour, so that it stands out from the
// grey.
const QColor kNumberOutlineColour(255, 255, 255);

void DrawTextAt(QPainter& painter, int x, int y, const QString& text) {
  // The rectangle only anchors the text at (x, y); its size leaves ample room to the right and
  // below.
  painter.drawText(QRect(x, y, kSceneWidth, kSceneHeight), Qt::AlignLeft | Qt::AlignTop, text);
}

void PaintStones(QPainter& painter, const SceneDescription& scene, const BoardSource& source) {
  const BoardSize size = scene.size;
  const int n = LineCount(size);
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const PointState state = scene.At({x, y});
      if (state == kBlack || state == kWhite || state == kFlower) {
        const PixelRect rect = StoneRect({x, y}, size);
        if (source.pictures != nullptr) {
          painter.drawImage(rect.left, rect.top, source.pictures->Stone(size, state, source.ratio));
        } else {
          painter.save();
          painter.translate(rect.left, rect.top);
          PaintStone(painter, size, state, StoneDrawing::Shapes);
          painter.restore();
        }
      }
    }
  }
}

// A small flower in the upper right of a converted stone: four petals of the flower stones'
// pink around a yellow heart, outlined so that it shows on black and on white.
void PaintConvertedBadges(QPainter& painter, const SceneDescription& scene) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Point& p : scene.converted) {
    const PixelRect rect = StoneRect(p, scene.size);
    const qreal width = rect.right - rect.left;
    const qreal petal = std::max<qreal>(1.5, width * 0.09);
    const QPointF heart(rect.right - 2.2 * petal, rect.top + 2.2 * petal);
    painter.setPen(QPen(kBadgeOutlineColour, std::max<qreal>(0.5, petal * 0.3)));
    painter.setBrush(kBadgePetalColour);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      painter.drawEllipse(heart + QPointF(dx * petal, dy * petal), petal, petal);
    }
    painter.setBrush(kBadgeHeartColour);
    painter.drawEllipse(heart, petal * 0.7, petal * 0.7);
  }
  painter.restore();
}

void PaintMarker(QPainter& painter, const SceneDescription& scene) {
  if (!scene.marker) {
    return;
  }
  const PixelRect rect = CellRect(*scene.marker, scene.size);
  painter.setPen(QPen(kMarkerColour, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
}

// Each empty point of a side's counted territory gets a small square of the side's colour.
void PaintTerritory(QPainter& painter, const SceneDescription& scene) {
  const int n = LineCount(scene.size);
  painter.setPen(QPen(kTerritoryEdgeColour, 1));
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const PointState owner = scene.OwnerOf({x, y});
      if (scene.At({x, y}) != kEmpty || (owner != kBlack && owner != kWhite)) {
        continue;
      }
      const PixelRect cell = CellRect({x, y}, scene.size);
      const int side = (cell.right - cell.left) / 3;
      painter.setBrush(owner == kBlack ? Qt::black : Qt::white);
      painter.drawRect((cell.left + cell.right - side) / 2, (cell.top + cell.bottom - side) / 2,
                       side, side);
    }
  }
}

// The band under the board is cleared to white whenever the status line is drawn.
void PaintStatusLine(QPainter& painter, const SceneDescription& scene) {
  if (!scene.showsStatusLine) {
    return;
  }
  painter.fillRect(0, kStatusLineY, kSceneWidth, kSceneHeight - kStatusLineY, Qt::white);
  painter.setFont(TextFont(16));
  painter.setPen(Qt::black);
  DrawTextAt(painter, kStatusTextX, kStatusLineY, QString::fromStdString(scene.statusText));
  DrawTextAt(painter, kCaptureTextX, kStatusLineY, QString::fromStdString(scene.captureText));
}

void PaintMoveNumbers(QPainter& painter, const SceneDescription& scene) {
  const qreal scale = painter.deviceTransform().m11();
  QFont font = TextFont(NumberPixelSize(scene.size));
  if (scale > 0 && font.pixelSize() * scale < kMinNumberDevicePixels) {
    font.setPixelSize(static_cast<int>(std::ceil(kMinNumberDevicePixels / scale)));
  }
  painter.setFont(font);
  for (const SceneDescription::Number& mark : scene.numbers) {
    const PixelPoint corner = MoveNumberCorner(mark.point, scene.size);
    // A number is drawn up to six times: laid out once.
    QStaticText text(QString::number(mark.number));
    text.prepare(painter.transform(), font);
    if (mark.onFlower) {
      painter.setPen(kNumberOutlineColour);
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        painter.drawStaticText(corner.x + dx, corner.y + dy, text);
      }
    }
    painter.setPen(kNumberShadowColour);
    painter.drawStaticText(corner.x + 1, corner.y + 1, text);
    painter.setPen(mark.number % 2 == 0 ? kEvenNumberColour : kOddNumberColour);
    painter.drawStaticText(corner.x, corner.y, text);
    if (mark.commented) {
      const QSizeF size = text.size();
      const qreal under = corner.y + size.height();
      painter.drawLine(QPointF(corner.x, under), QPointF(corner.x + size.width(), under));
    }
  }
}

// The count, when one is kept, and the game's information share the band.
QString InfoBandText(const SceneDescription& scene) {
  if (scene.countText.empty() || scene.infoLine.empty()) {
    return QString::fromStdString(scene.countText + scene.infoLine);
  }
  return QString::fromStdString(scene.countText + "    " + scene.infoLine);
}

void PaintInfoLine(QPainter& painter, const SceneDescription& scene) {
  const QString line = InfoBandText(scene);
  if (line.isEmpty()) {
    return;
  }
  painter.fillRect(0, kSceneHeight, kSceneWidth, kFullSceneHeight - kSceneHeight, Qt::white);
  QFont font;
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRect band(kStatusTextX, kInfoLineY, kSceneWidth - 2 * kStatusTextX, kInfoLineHeight);
  painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(font).elidedText(line, Qt::ElideRight, band.width()));
}

void PaintSceneFrom(QPainter& painter, const SceneDescription& scene, const BoardSource& source) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintBoard(painter, scene, source);
  painter.setClipRect(0, 0, kBoardPixels, kBoardPixels);
  PaintStones(painter, scene, source);
  PaintTerritory(painter, scene);
  PaintConvertedBadges(painter, scene);
  PaintMarker(painter, scene);
  painter.setClipping(false);
  PaintStatusLine(painter, scene);
  PaintInfoLine(painter, scene);
  if (scene.centredNumbers) {
    PaintCentredNumbers(painter, scene);
  } else {
    PaintMoveNumbers(painter, scene);
  }
  painter.restore();
}

}  // namespace

int SceneHeight(const SceneDescription& scene) {
  return scene.infoLine.empty() && scene.countText.empty() ? kSceneHeight : kFullSceneHeight;
}

void PaintScene(QPainter& painter, const SceneDescription& scene, CBoardPictures& pictures,
                qreal ratio) {
  PaintSceneFrom(painter, scene, {&pictures, ratio});
}

void PaintSceneShapes(QPainter& painter, const SceneDescription& scene) {
  PaintSceneFrom(painter, scene, {});
}
