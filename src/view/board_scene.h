#pragma once

#include <QColor>
#include <QPainter>

#include "script/scene_description.h"
#include "view/board_pictures.h"

// The whole picture of the view, drawn from the scene's description: the board with its stones,
// the counted territory and the last-move marker, the status line at y = 610, the move numbers and
// the line of game information, in the view's pixels from its top-left corner. The screen and PNG
// files paint it from the board's pictures; the printer, the print preview and SVG files paint the
// same scene as shapes and text.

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
// The outline of a counted territory's square, seen on the wood and on either colour.
inline const QColor kTerritoryEdgeColour(128, 128, 128);
// The flower badge of a converted stone.
inline const QColor kBadgePetalColour(235, 90, 170);
inline const QColor kBadgeHeartColour(255, 220, 40);
inline const QColor kBadgeOutlineColour(255, 255, 255);

// The height of the scene: down to the line of game information when there is one to show.
int SceneHeight(const SceneDescription& scene);

// The pictures are taken at the given device pixel ratio, so they stay sharp on the device.
void PaintScene(QPainter& painter, const SceneDescription& scene, CBoardPictures& pictures,
                qreal ratio);
// With no picture at all: the wood as bands of gradients, the stones as shaded discs.
void PaintSceneShapes(QPainter& painter, const SceneDescription& scene);
