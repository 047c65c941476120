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

QImage ScenePicture(const CClientPlay& play, CBoardPictures& pictures, int width) {
  const qreal scale = static_cast<qreal>(width) / kSceneWidth;
  const int height = static_cast<int>(std::lround(SceneHeight(play) * scale));
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintScene(painter, play, pictures, scale);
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

QByteArray SvgFile(const CClientPlay& play) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QRect scene(0, 0, kSceneWidth, SceneHeight(play));
  // At the screen's 96 dots per inch, the scene's pixels are the SVG file's own.
  generator.setResolution(96);
  generator.setSize(scene.size());
  generator.setViewBox(scene);
  QPainter painter(&generator);
  painter.fillRect(scene, Qt::white);
  PaintSceneShapes(painter, play);
  painter.end();
  return bytes;
}

}  // namespace

QByteArray ScenePictureFile(const CClientPlay& play, CBoardPictures& pictures, PictureFormat format,
                            int width) {
  return format == PictureFormat::Png ? PngFile(ScenePicture(play, pictures, width))
                                      : SvgFile(play);
}

std::optional<FileError> WriteScenePicture(const std::string& path, PictureFormat format,
                                           const CClientPlay& play, CBoardPictures& pictures,
                                           int width, WriteOptions options) {
  const QByteArray bytes = ScenePictureFile(play, pictures, format, width);
  FileError error;
  if (!WriteFileAtomically(path,
                           std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())),
                           options, &error)) {
    return error;
  }
  return std::nullopt;
}
