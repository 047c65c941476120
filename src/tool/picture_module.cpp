// The module of pictures that kavo-tool loads to draw them.
#include <QGuiApplication>

#include "tool/picture_module.h"
#include "view/board_pictures.h"
#include "view/scene_picture.h"

namespace {

// Standard error carries the tool's own words: Qt's notes on its platform (no runtime folder,
// and the like) are dropped, its critical messages kept.
void DropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    qt_message_output(type, context, message);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void KavoDrawPictures(
    const SceneDescription& scene, std::span<const PictureRequest> requests,
    std::vector<std::vector<uint8_t>>& files) {
  // The platform is named on Qt's command line, which outweighs QT_QPA_PLATFORM.
  char program[] = "kavo-tool";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {program, platformOption, platform, nullptr};
  int argc = 3;
  const QtMessageHandler earlier = qInstallMessageHandler(DropQtNotes);
  const QGuiApplication application(argc, argv);
  CBoardPictures pictures;
  for (const PictureRequest& request : requests) {
    const QByteArray bytes = ScenePictureFile(scene, pictures, request.format, request.width);
    files.emplace_back(bytes.begin(), bytes.end());
  }
  qInstallMessageHandler(earlier);
}
