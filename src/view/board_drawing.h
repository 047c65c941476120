#pragma once

#include <QImage>
#include <QPainter>

#include "rules/board_grid.h"
#include "script/board_labels.h"

// The parts of the board as the program draws them, in the board's 600 x 600 pixels: the wood,
// the grid with its star points and coordinate labels, and a stone. The screen takes them as
// pictures (board_pictures.h); paper and SVG files take the same drawing as shapes and text.

// The light orange-brown wood, one colour per board pixel.
QImage WoodPicture();
// The same wood as shapes: bands of gradients that follow its colours, with no picture in them.
void PaintWoodBands(QPainter& painter);

// The grid, the star points and the coordinate labels, over the wood.
void PaintGridAndLabels(QPainter& painter, BoardSize size,
                        LabelStyle labels = LabelStyle::FromCentre);

// How a stone is drawn: for a picture, its flower grain is clipped to the disc by the painter;
// as shapes, the grain is cut to the disc itself, for devices that do not clip.
enum class StoneDrawing { Picture, Shapes };

// A black, white or flower stone in its CellSize square from the painter's origin.
void PaintStone(QPainter& painter, BoardSize size, PointState state, StoneDrawing drawing);
