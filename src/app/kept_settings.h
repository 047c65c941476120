#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "app/engine_settings.h"
#include "play/board_displays.h"
#include "play/view_options.h"

// What the window keeps between runs (in the user's kavo.ini): where the window was, which bars
// and panes it showed, the move numbers and the board's displays shown, the view's options, the
// engine chosen, the folder of the file dialogs and the recent files. The board always starts on
// 9 lines.
struct KeptSettings {
  QByteArray geometry;
  bool toolBar = true;
  bool statusBar = true;
  // The comment pane under the board; hidden until the user shows it.
  bool commentPane = false;
  // One of the four number-display commands.
  int numbersCommand = 0;
  BoardDisplays displays;
  // Centred numbers, the usual coordinates and the sound.
  ViewOptions view;
  EngineChoice engine;
  QString lastFolder;
  // The newest first.
  QStringList recentFiles;
};

// At most this many recent files are kept.
inline constexpr int kMaxRecentFiles = 4;

// What the store holds; the defaults for what it does not (numbersCommand then 0).
KeptSettings ReadKeptSettings(const QSettings& store);
void WriteKeptSettings(QSettings& store, const KeptSettings& settings);

// The recent files with the path first, once, and no more than kMaxRecentFiles.
QStringList WithRecentFile(QStringList files, const QString& path);
