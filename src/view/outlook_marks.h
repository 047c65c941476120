#pragma once

#include <QColor>
#include <QPainter>
#include <vector>

#include "document/client_doc.h"
#include "rules/board_grid.h"
#include "view/board_pictures.h"

// What the window alone draws over the scene for the coming move: a mark on every point a click
// would refuse, and a faint stone of the coming colour under the mouse. Pictures and printing
// leave them out.

// A black or white prohibition (suicide, ko) is a red cross; a flower prohibition a violet
// shade over the point.
inline const QColor kForbiddenCrossColour(220, 30, 30);
inline const QColor kFlowerProhibitionColour(150, 40, 210, 120);
// The faint stone under the mouse lets this much of the board through.
inline constexpr qreal kHoverStoneOpacity = 0.45;

void PaintForbiddenMarks(QPainter& painter, BoardSize size,
                         const std::vector<RefusedPoint>& refused);
void PaintHoverStone(QPainter& painter, BoardSize size, Point p, PointState state,
                     CBoardPictures& pictures, qreal ratio);
