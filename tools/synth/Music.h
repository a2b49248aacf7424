// The three loops. Each is a whole number of bars whose last bar leads back into the first;
// whatever rings past the end sounds again at the start.
#pragma once

#include "tools/synth/Audio.h"

Audio TitleTheme();
Audio GameSceneTheme();
Audio CreditTheme();
