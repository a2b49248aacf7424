/*
 * Accumulates real time and scaled game time, reading negative or NaN steps and scales as 0.
 */
#include "engine/core/Clock.h"

void Clock::Advance(float realDtSec) {
  realDtSec_ = realDtSec > 0.0f ? realDtSec : 0.0f;
  gameDtSec_ = realDtSec_ * timeScale_;
  realTimeSec_ += realDtSec_;
  gameTimeSec_ += gameDtSec_;
}

void Clock::SetTimeScale(float scale) {
  timeScale_ = scale > 0.0f ? scale : 0.0f;
}
