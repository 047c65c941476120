#pragma once

#include <QPainter>

#include "script/scene_description.h"

// The move numbers written in the middle of their stones, white on black stones and black on
// white and flower stones, in a size that fits three digits inside the stone.
void PaintCentredNumbers(QPainter& painter, const SceneDescription& scene);
