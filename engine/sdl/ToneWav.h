// Small WAV files made in code: placeholder sounds until the real clips exist.
#pragma once

#include <vector>

// A 16-bit mono 44.1 kHz WAV of the notes (Hz; 0 is a rest), each noteSec long, with a short
// attack and release so that nothing clicks.
std::vector<unsigned char> ToneWav(const std::vector<float>& notesHz, float noteSec,
                                   float volume = 0.3f);
