/*
 * Moves the window's settings between a KeptSettings value and a QSettings store, and keeps the
 * list of recent files in order. Reading and writing use the same key constants, so a field added
 * to one needs its line in the other. Reading supplies a default for a missing key and draws the
 * engine's numbers into their ranges, while writing stores the values as they are. WithRecentFile
 * serves both the reading of the stored list and the noting of a newly used file.
 */
#include "app/kept_settings.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace {

// These names are the format of the stored file: after a change of one, the value under the old
// name is no longer read and the default takes its place.
const QString kGeometry = QStringLiteral("window/geometry");
const QString kToolBar = QStringLiteral("window/toolBar");
const QString kStatusBar = QStringLiteral("window/statusBar");
const QString kCommentPane = QStringLiteral("window/commentPane");
const QString kNumbers = QStringLiteral("view/numbersCommand");
// In the order of BoardDisplay.
const std::array<QString, kBoardDisplayCount> kDisplays = {
    QStringLiteral("view/showNextMove"), QStringLiteral("view/showForbidden"),
    QStringLiteral("view/showConverted"), QStringLiteral("view/showTaken"),
    QStringLiteral("view/showArranged")};
const QString kCentredNumbers = QStringLiteral("view/centredNumbers");
const QString kUsualCoordinates = QStringLiteral("view/usualCoordinates");
const QString kSound = QStringLiteral("view/sound");
const QString kEngineProgram = QStringLiteral("engine/program");
const QString kEngineArguments = QStringLiteral("engine/arguments");
const QString kEngineLevel = QStringLiteral("engine/level");
const QString kEngineKavoPlayer = QStringLiteral("engine/kavoPlayer");
const QString kEnginePlayerLevel = QStringLiteral("engine/playerLevel");
const QString kEngineHumanWhite = QStringLiteral("engine/humanWhite");
const QString kEngineKomi = QStringLiteral("engine/komi");
const QString kEngineThreads = QStringLiteral("engine/threads");
const QString kLastFolder = QStringLiteral("files/lastFolder");
const QString kRecentFiles = QStringLiteral("files/recent");

}  // namespace

KeptSettings ReadKeptSettings(const QSettings& store) {
  KeptSettings kept;
  kept.geometry = store.value(kGeometry).toByteArray();
  kept.toolBar = store.value(kToolBar, true).toBool();
  kept.statusBar = store.value(kStatusBar, true).toBool();
  kept.commentPane = store.value(kCommentPane, false).toBool();
  // Not checked here: the store can hold a number that is no number-display command, so whoever
  // applies it must test it first.
  kept.numbersCommand = store.value(kNumbers, 0).toInt();
  for (std::size_t i = 0; i < kDisplays.size(); ++i) {
    // A display without a stored value counts as shown. The index ties kDisplays to the array in
    // BoardDisplays, so both must keep the same order.
    kept.displays.shown[i] = store.value(kDisplays[i], true).toBool();
  }
  // From here on the default is the value the fresh struct already holds, so defaults are changed
  // in the struct and not here.
  kept.view.centredNumbers = store.value(kCentredNumbers, kept.view.centredNumbers).toBool();
  kept.view.usualCoordinates = store.value(kUsualCoordinates, kept.view.usualCoordinates).toBool();
  kept.view.sound = store.value(kSound, kept.view.sound).toBool();
  kept.engine.program = store.value(kEngineProgram, kept.engine.program).toString();
  kept.engine.arguments = store.value(kEngineArguments, kept.engine.arguments).toString();
  // The file can be edited by hand. A number outside the range becomes the nearest bound; text
  // that is no number reads as 0 and is then clamped too.
  kept.engine.level = std::clamp(store.value(kEngineLevel, kept.engine.level).toInt(),
                                 EngineChoice::kMinLevel, EngineChoice::kMaxLevel);
  kept.engine.kavoPlayer = store.value(kEngineKavoPlayer, kept.engine.kavoPlayer).toBool();
  kept.engine.playerLevel =
      std::clamp(store.value(kEnginePlayerLevel, kept.engine.playerLevel).toInt(),
                 PlayerSettings::kMinLevel, PlayerSettings::kMaxLevel);
  kept.engine.humanWhite = store.value(kEngineHumanWhite, kept.engine.humanWhite).toBool();
  kept.engine.komi = std::clamp(store.value(kEngineKomi, kept.engine.komi).toDouble(),
                                -EngineChoice::kMaxKomi, EngineChoice::kMaxKomi);
  // At least one thread, whatever the store says.
  kept.engine.threads = std::clamp(store.value(kEngineThreads, kept.engine.threads).toInt(), 1,
                                   EngineChoice::kMaxThreads);
  kept.lastFolder = store.value(kLastFolder).toString();
  // Oldest first, so that the newest stay when the list holds too many.
  const QStringList recent = store.value(kRecentFiles).toStringList();
  // Each path goes to the front, so the list A, B, C, D, E is fed in as E, D, C, B, A. When A
  // arrives, E drops off the end and A, B, C, D remain in their old order. Passing through
  // WithRecentFile also removes empty entries and duplicates.
  for (auto it = recent.crbegin(); it != recent.crend(); ++it) {
    kept.recentFiles = WithRecentFile(kept.recentFiles, *it);
  }
  return kept;
}

void WriteKeptSettings(QSettings& store, const KeptSettings& kept) {
  store.setValue(kGeometry, kept.geometry);
  store.setValue(kToolBar, kept.toolBar);
  store.setValue(kStatusBar, kept.statusBar);
  store.setValue(kCommentPane, kept.commentPane);
  store.setValue(kNumbers, kept.numbersCommand);
  for (std::size_t i = 0; i < kDisplays.size(); ++i) {
    store.setValue(kDisplays[i], kept.displays.shown[i]);
  }
  store.setValue(kCentredNumbers, kept.view.centredNumbers);
  store.setValue(kUsualCoordinates, kept.view.usualCoordinates);
  store.setValue(kSound, kept.view.sound);
  store.setValue(kEngineProgram, kept.engine.program);
  store.setValue(kEngineArguments, kept.engine.arguments);
  store.setValue(kEngineLevel, kept.engine.level);
  store.setValue(kEngineKavoPlayer, kept.engine.kavoPlayer);
  store.setValue(kEnginePlayerLevel, kept.engine.playerLevel);
  store.setValue(kEngineHumanWhite, kept.engine.humanWhite);
  store.setValue(kEngineKomi, kept.engine.komi);
  store.setValue(kEngineThreads, kept.engine.threads);
  store.setValue(kLastFolder, kept.lastFolder);
  store.setValue(kRecentFiles, kept.recentFiles);
  // Writes the values to the file now instead of leaving it to QSettings' own later moment.
  store.sync();
}

// The list is taken by value, so the caller's own list changes only when the result is assigned to
// it.
QStringList WithRecentFile(QStringList files, const QString& path) {
  if (path.isEmpty()) {
    return files;
  }
  // Cleaned first, so that "/a/./b.sgf" and "/a/b.sgf" count as one file. The comparison is by
  // exact text; links and differences in case are not resolved.
  const QString clean = QDir::cleanPath(path);
  // Removing before prepending moves a known file to the front: B added to A, B, C gives B, A, C.
  files.removeAll(clean);
  files.prepend(clean);
  while (files.size() > kMaxRecentFiles) {
    files.removeLast();
  }
  return files;
}
