/*
 * Turns a scene into the bytes of a picture file in memory; PNG goes through a painted image, SVG
 * through shapes, and writing to disk is left to the caller.
 */
#include "view/scene_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "messages/window_texts.h"
#include "support/file_names.h"
#include "view/board_scene.h"

PictureFormat PictureFormatOf(const std::string& path) {
  return HasExtension(path, shell::kSvgExtension) ? PictureFormat::Svg : PictureFormat::Png;
}

QImage ScenePicture(const SceneDescription& scene, CBoardPictures& pictures, int width) {
  // One factor serves both sides: a width of 1200 gives scale 2, so a scene 654 high becomes 1308
  // high. It is also the ratio for the stone pictures, which keeps them sharp when enlarged.
  const qreal scale = static_cast<qreal>(width) / kSceneWidth;
  const int height = static_cast<int>(std::lround(SceneHeight(scene) * scale));
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintScene(painter, scene, pictures, scale);
  painter.end();
  return image;
}

namespace {

QByteArray PngFile(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray SvgFile(const SceneDescription& description) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QRect scene(0, 0, kSceneWidth, SceneHeight(description));
  // At the screen's 96 dots per inch, the scene's pixels are the SVG file's own.
  generator.setResolution(96);
  // Size and view box must be set before the painter starts on the generator.
  generator.setSize(scene.size());
  generator.setViewBox(scene);
  QPainter painter(&generator);
  painter.fillRect(scene, Qt::white);
  PaintSceneShapes(painter, description);
  // The generator writes its document out when painting ends, so this must come before the bytes
  // are returned.
  painter.end();
  return bytes;
}

}  // namespace

QByteArray ScenePictureFile(const SceneDescription& scene, CBoardPictures& pictures,
                            PictureFormat format, int width) {
  // For SVG neither the pictures nor the width are used.
  return format == PictureFormat::Png ? PngFile(ScenePicture(scene, pictures, width))
                                      : SvgFile(scene);
}
