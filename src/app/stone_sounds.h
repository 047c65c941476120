#pragma once

#include <QSoundEffect>
#include <QTemporaryDir>
#include <memory>

#include "play/view_options.h"

// Plays the sounds of the stones. The WAV files are written into a folder of their own the
// first time a sound is asked for, and go with the player.
class CStoneSounds {
 public:
  void Play(StoneSound sound);
  // How many sounds of each kind were asked for.
  int PlayedPlaced() const { return m_nPlaced; }
  int PlayedCaptured() const { return m_nCaptured; }

 private:
  void Load();

  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<QSoundEffect> m_placed;
  std::unique_ptr<QSoundEffect> m_captured;
  int m_nPlaced = 0;
  int m_nCaptured = 0;
};
