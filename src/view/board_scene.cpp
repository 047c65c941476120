/*
 * Paints the scene in layers: the board picture, the stones, the last-move marker, the status line
 * and finally the move numbers. The document and the controller are read afresh on each call, and
 * only the pictures are cached. Coordinates are scene pixels, so a caller fits the scene to
 * another device by scaling the painter beforehand.
 */
#include "view/board_scene.h"

#include <QFont>

#include "play/board_marks.h"
#include "view/board_geometry.h"

namespace {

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

void DrawTextAt(QPainter& painter, int x, int y, const QString& text) {
  // The rectangle only anchors the text at (x, y); its size leaves ample room to the right and
  // below.
  painter.drawText(QRect(x, y, kSceneWidth, kSceneHeight), Qt::AlignLeft | Qt::AlignTop, text);
}

void PaintStones(QPainter& painter, const CClientDoc& doc, CBoardPictures& pictures, qreal ratio) {
  const BoardSize size = doc.GetBoardSize();
  const int n = LineCount(size);
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const PointState state = doc.GetBoard().At({x, y});
      // The test is needed because Stone would draw a grey disc for any other state.
      if (state == kBlack || state == kWhite || state == kFlower) {
        const PixelRect rect = StoneRect({x, y}, size);
        painter.drawImage(rect.left, rect.top, pictures.Stone(size, state, ratio));
      }
    }
  }
}

void PaintMarker(QPainter& painter, const CClientDoc& doc) {
  const auto marker = LastMoveMarker(doc);
  if (!marker) {
    return;
  }
  const PixelRect rect = CellRect(*marker, doc.GetBoardSize());
  painter.setPen(QPen(kMarkerColour, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the width given, so 1 is taken off: a 30-pixel
  // cell gets an outline exactly 30 pixels wide.
  painter.drawRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
}

// The band under the board is cleared to white whenever the status line is drawn.
void PaintStatusLine(QPainter& painter, const CClientDoc& doc) {
  // Before the first move the band keeps the background that the caller gave it.
  if (doc.GetMoveCount() <= 0) {
    return;
  }
  painter.fillRect(0, kStatusLineY, kSceneWidth, kSceneHeight - kStatusLineY, Qt::white);
  painter.setFont(TextFont(16));
  painter.setPen(Qt::black);
  DrawTextAt(painter, kStatusTextX, kStatusLineY, QString::fromStdString(StatusText(doc)));
  DrawTextAt(painter, kCaptureTextX, kStatusLineY, QString::fromStdString(doc.GetCaptureText()));
}

void PaintMoveNumbers(QPainter& painter, const CClientPlay& play) {
  const CClientDoc& doc = play.Doc();
  painter.setFont(TextFont(NumberPixelSize(doc.GetBoardSize())));
  for (const MoveNumberMark& mark : MoveNumbersToShow(doc, play)) {
    const PixelPoint corner = MoveNumberCorner(mark.point, doc.GetBoardSize());
    const QString text = QString::number(mark.number);
    // The shadow goes first so that the number lies over it.
    painter.setPen(kNumberShadowColour);
    DrawTextAt(painter, corner.x + 1, corner.y + 1, text);
    painter.setPen(mark.number % 2 == 0 ? kEvenNumberColour : kOddNumberColour);
    DrawTextAt(painter, corner.x, corner.y, text);
  }
}

}  // namespace

void PaintScene(QPainter& painter, const CClientPlay& play, CBoardPictures& pictures, qreal ratio) {
  const CClientDoc& doc = play.Doc();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.drawImage(0, 0, pictures.Board(doc.GetBoardSize(), ratio));
  painter.setClipRect(0, 0, kBoardPixels, kBoardPixels);
  PaintStones(painter, doc, pictures, ratio);
  PaintMarker(painter, doc);
  // The clip ends at y = 600, so it has to be lifted before the status line at 610 is drawn.
  painter.setClipping(false);
  PaintStatusLine(painter, doc);
  PaintMoveNumbers(painter, play);
  painter.restore();
}
