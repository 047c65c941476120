#include "app/help_page.h"

#include <QDir>
#include <QFileInfo>

#include "messages/window_texts.h"
#include "view/qt_text.h"

QString FindHelpPage(const QString& programDir) {
  const QDir dir(programDir);
  const QString page = QtText(shell::kHelpPage);
  const QString beside = dir.filePath(page);
  // KAVO_DATA_FROM_BIN: the installed data folder, relative to the installed program's folder.
  const QString installed = QDir::cleanPath(dir.filePath(KAVO_DATA_FROM_BIN "/" + page));
  for (const QString& path : {beside, installed}) {
    if (QFileInfo(path).isFile()) {
      return path;
    }
  }
  return beside;
}
