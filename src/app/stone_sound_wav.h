#pragma once

#include <cstdint>
#include <vector>

#include "play/view_options.h"

// The program's own sounds of a stone, synthesised (no recording is carried): a short knock of
// wood for a stone placed, and for a capture the knock followed by the rattle of stones taken
// off. A mono 16-bit PCM WAV file at 44100 Hz, the same bytes every time.
std::vector<uint8_t> StoneSoundWav(StoneSound sound);
