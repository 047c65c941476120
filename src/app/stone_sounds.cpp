/*
 * Writes the synthesised bytes to files, since QSoundEffect takes its source as a URL. The first
 * Play prepares both effects; later calls only count and start them.
 */
#include "app/stone_sounds.h"

#include <QFile>
#include <QUrl>

#include "app/stone_sound_wav.h"

namespace {

std::unique_ptr<QSoundEffect> EffectFrom(const QTemporaryDir& folder, const QString& name,
                                         StoneSound sound) {
  const QString path = folder.filePath(name);
  QFile file(path);
  const std::vector<uint8_t> bytes = StoneSoundWav(sound);
  auto effect = std::make_unique<QSoundEffect>();
  if (file.open(QIODevice::WriteOnly) &&
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size())) {
    // Closing flushes the buffered bytes before the effect is given the file. After a failed open
    // or a short write it gets no source.
    file.close();
    effect->setSource(QUrl::fromLocalFile(path));
  }
  return effect;
}

}  // namespace

void CStoneSounds::Load() {
  m_folder = std::make_unique<QTemporaryDir>();
  m_placed = EffectFrom(*m_folder, QStringLiteral("stone.wav"), StoneSound::Placed);
  m_captured = EffectFrom(*m_folder, QStringLiteral("capture.wav"), StoneSound::Captured);
}

// Without a sound device the effect stays silent; the game goes on.
void CStoneSounds::Play(StoneSound sound) {
  // The folder pointer is set even when writing fails, so loading is tried only once.
  if (!m_folder) {
    Load();
  }
  if (sound == StoneSound::Captured) {
    ++m_nCaptured;
    m_captured->play();
  } else {
    ++m_nPlaced;
    m_placed->play();
  }
}
