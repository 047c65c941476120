#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "document/recovery_file.h"

// Keeps the window's game, while it is not saved, in a recovery file of a folder of the user's
// data, so that the next start after a crash or a kill can offer it back. Each running window
// holds a slot of its own (recovery-N.kvr with the lock recovery-N.lock); a slot whose lock no
// running program holds belongs to a window that did not close normally.
//
// The file is written whole or not at all, at most once every delay after a change, and only
// while the game is modified; it goes when the game is saved or let go.
class CRecovery : public QObject {
 public:
  static constexpr int kDefaultDelayMs = 3000;

  // With claimLeftBehind the window takes a slot with a game left behind, when there is one,
  // so that it can be offered; else a slot without one.
  CRecovery(const CClientDoc& doc, const QString& folder, bool claimLeftBehind,
            int delayMs = kDefaultDelayMs);
  ~CRecovery() override;

  // Whether this window took a slot with a file left behind, which stays until it is let go
  // or left for later.
  bool HasLeftBehind() const { return m_bLeftBehind; }
  // The game that the last window of this slot left behind, if its file holds one (a damaged
  // one holds what it still holds).
  std::optional<RecoveredGame> LeftBehind() const;
  // Lets that game go: its file is removed.
  void Discard();
  // Leaves that game for a later start: this window takes another slot.
  void KeepForLater();
  // After anything that may have changed the game.
  void Changed();

  // The recovery file of this window's slot; empty while it has none.
  QString FilePath() const;

 private:
  // The first slot whose lock is free and which holds a file, or holds none.
  bool TakeSlot(bool withFile);
  void Write();

  const CClientDoc& m_doc;
  QString m_strFolder;
  std::unique_ptr<QLockFile> m_lock;
  int m_nSlot = -1;
  bool m_bLeftBehind = false;
  QTimer m_timer;
  // What the file holds now; empty when there is no file of ours.
  std::vector<uint8_t> m_written;
};
