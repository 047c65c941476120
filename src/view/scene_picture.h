#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

#include "files/file_io.h"
#include "play/client_play.h"
#include "view/board_pictures.h"

// The scene (board_scene.h) as a picture file, for forums and documents.

// A PNG file is the screen's picture, an SVG file the scene as shapes and text.
enum class PictureFormat { Png, Svg };

// The format of a file name: SVG for the extension ".svg" in any case, else PNG.
PictureFormat PictureFormatOf(const std::string& path);

// The scene as the window paints it, width pixels wide and as high as its shape gives: the
// same pixels as the window shows at the scale width / 600, on white.
QImage ScenePicture(const CClientPlay& play, CBoardPictures& pictures, int width);

// The bytes of a picture file of the scene: a PNG file of ScenePicture at the width, or an
// SVG file of the scene's 600 pixels wide, which the width does not change.
QByteArray ScenePictureFile(const CClientPlay& play, CBoardPictures& pictures, PictureFormat format,
                            int width);

// Writes the picture file in that format, whole or not at all; the reason when it cannot be
// written.
std::optional<FileError> WriteScenePicture(const std::string& path, PictureFormat format,
                                           const CClientPlay& play, CBoardPictures& pictures,
                                           int width, WriteOptions options);
