#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "script/scene_description.h"
#include "view/board_pictures.h"

// The scene (board_scene.h) as a picture file, for forums and documents.

// The format of a file name: SVG for the extension ".svg" in any case, else PNG.
PictureFormat PictureFormatOf(const std::string& path);

// The scene as the window paints it, width pixels wide and as high as its shape gives: the
// same pixels as the window shows at the scale width / 600, on white.
QImage ScenePicture(const SceneDescription& scene, CBoardPictures& pictures, int width);

// The bytes of a picture file of the scene: a PNG file of ScenePicture at the width, or an
// SVG file of the scene's 600 pixels wide, which the width does not change.
QByteArray ScenePictureFile(const SceneDescription& scene, CBoardPictures& pictures,
                            PictureFormat format, int width);
