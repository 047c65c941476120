// The module of pictures that kavo-tool loads to draw them.
#include "tool/show_picture.h"

#include <QGuiApplication>

#include "support/file_names.h"
#include "tool/exit_status.h"
#include "tool/output_paths.h"
#include "tool/tool_messages.h"
#include "view/board_pictures.h"
#include "view/scene_picture.h"

namespace {

// The picture is written in the format of its option, whatever its name's extension.
int WritePicture(const CClientPlay& play, CBoardPictures& pictures, const std::string& path,
                 PictureFormat format, const ShowOptions& options, std::ostream& err) {
  if (IsSameFile(path, options.input)) {
    err << "kavo-tool show: " << ShownFileName(path)
        << " is the input file, which is never overwritten\n";
    return kFileFailure;
  }
  if (!options.force && PathExists(path)) {
    err << "kavo-tool show: " << ExistingOutputText(path, "give --force to replace it") << '\n';
    return kFileFailure;
  }
  if (const auto error = WriteScenePicture(path, format, play, pictures, options.pngWidth,
                                           {.replace = options.force})) {
    err << "kavo-tool show: " << ShownFileName(path) << ": " << DescribeFileError(*error) << '\n';
    return kFileFailure;
  }
  return 0;
}

// Standard error carries the tool's own words: Qt's notes on its platform (no runtime folder,
// and the like) are dropped, its critical messages kept.
void DropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    qt_message_output(type, context, message);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int KavoWriteShowPictures(
    const CClientPlay& play, const ShowOptions& options, std::ostream& err) {
  // The platform is named on Qt's command line, which outweighs QT_QPA_PLATFORM.
  char program[] = "kavo-tool";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {program, platformOption, platform, nullptr};
  int argc = 3;
  const QtMessageHandler earlier = qInstallMessageHandler(DropQtNotes);
  const QGuiApplication application(argc, argv);
  CBoardPictures pictures;
  int status = 0;
  for (const auto& [path, format] : {std::pair{options.pngPath, PictureFormat::Png},
                                     std::pair{options.svgPath, PictureFormat::Svg}}) {
    if (path && WritePicture(play, pictures, *path, format, options, err) != 0) {
      status = kFileFailure;
    }
  }
  qInstallMessageHandler(earlier);
  return status;
}
