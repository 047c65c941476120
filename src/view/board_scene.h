#pragma once

#include <QColor>
#include <QPainter>

#include "play/client_play.h"
#include "view/board_pictures.h"

// The whole picture of the view: the board with its stones and the last-move marker, the
// status line at y = 610, the move numbers and the line of game information. One function paints it
// for the screen, the printer and the print preview, in the view's pixels from its top-left corner.

inline constexpr int kSceneWidth = 600;
// The board and one line of status text under it.
inline constexpr int kSceneHeight = 632;
// Under the status line, the line of game information, when there is any to show.
inline constexpr int kInfoLineY = 634;
inline constexpr int kInfoLineHeight = 20;
inline constexpr int kFullSceneHeight = kInfoLineY + kInfoLineHeight;

inline const QColor kMarkerColour(250, 0, 0);
inline const QColor kEvenNumberColour(0, 0, 230);
inline const QColor kOddNumberColour(0, 200, 0);
inline const QColor kNumberShadowColour(160, 160, 160);

// The pictures are taken at the given device pixel ratio, so they stay sharp on the device.
void PaintScene(QPainter& painter, const CClientPlay& play, CBoardPictures& pictures, qreal ratio);
