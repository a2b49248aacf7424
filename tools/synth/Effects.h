// The short clips: interface taps, story moments and the win fanfare.
#pragma once

#include "tools/synth/Audio.h"

Audio ClickTap();
Audio CardSelectFlick();
Audio CardChoiceTick();
Audio GetClueSparkle();
Audio DieCardSigh();
Audio GameOverCadence();
Audio ClearFanfare();
Audio KeyLockClunk();
Audio KeyUnlockChime();
