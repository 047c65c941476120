#include "app/recovery.h"

#include <QDir>
#include <QFile>

#include "files/file_io.h"

namespace {

// More windows than this at once go without recovery.
constexpr int kSlots = 16;

}  // namespace

CRecovery::CRecovery(const CClientDoc& doc, const QString& folder, bool claimLeftBehind,
                     int delayMs)
    : m_doc(doc), m_strFolder(folder) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(delayMs);
  connect(&m_timer, &QTimer::timeout, this, [this] { Write(); });
  if (QDir().mkpath(folder)) {
    m_bLeftBehind = claimLeftBehind && TakeSlot(true);
    if (!m_bLeftBehind) {
      TakeSlot(false);
    }
  }
}

CRecovery::~CRecovery() = default;

bool CRecovery::TakeSlot(bool withFile) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const QString base = m_strFolder + QString("/recovery-%1").arg(slot);
    if (QFile::exists(base + ".kvr") != withFile) {
      continue;
    }
    auto lock = std::make_unique<QLockFile>(base + ".lock");
    // Only a lock whose program no longer runs is stale, however old it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
      m_lock = std::move(lock);
      m_nSlot = slot;
      return true;
    }
  }
  m_lock.reset();
  m_nSlot = -1;
  return false;
}

QString CRecovery::FilePath() const {
  return m_nSlot < 0 ? QString() : m_strFolder + QString("/recovery-%1.kvr").arg(m_nSlot);
}

std::optional<RecoveredGame> CRecovery::LeftBehind() const {
  if (m_nSlot < 0) {
    return std::nullopt;
  }
  const std::optional<std::vector<uint8_t>> bytes =
      ReadWholeFile(FilePath().toStdString(), kMaxRecoveryFileBytes);
  return bytes ? LoadRecovery(*bytes) : std::nullopt;
}

void CRecovery::Discard() {
  m_timer.stop();
  if (m_nSlot >= 0) {
    QFile::remove(FilePath());
  }
  m_written.clear();
  m_bLeftBehind = false;
}

void CRecovery::KeepForLater() {
  m_timer.stop();
  m_written.clear();
  m_bLeftBehind = false;
  // The game stays in its file, and the slot is let go with it; this window takes one without
  // a game, so that none is lost.
  m_lock.reset();
  TakeSlot(false);
}

void CRecovery::Changed() {
  if (!m_doc.IsModified()) {
    if (!m_written.empty() || m_timer.isActive()) {
      Discard();
    }
    return;
  }
  if (!m_timer.isActive()) {
    m_timer.start();
  }
}

void CRecovery::Write() {
  if (m_nSlot < 0 || !m_doc.IsModified()) {
    return;
  }
  std::vector<uint8_t> bytes = StoreRecovery(m_doc);
  if (bytes == m_written) {
    return;
  }
  // A link at the slot is replaced, never written through, and only the user may read the game.
  if (WriteFileAtomically(FilePath().toStdString(), bytes,
                          WriteOptions{.followLinks = false, .mode = 0600})) {
    m_written = std::move(bytes);
  }
}
