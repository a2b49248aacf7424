// Game time and real time. Game time runs at timeScale times real time; a scale of 0 pauses it.
#pragma once

// The simulation step: the engine advances everything by this much real time per step.
inline constexpr float kFixedStepSec = 1.0f / 60.0f;

// Times within this of a deadline count as having reached it, so that 36 steps of 1/60 s
// reach 0.6 s however the sum rounds.
inline constexpr double kTimeEpsilonSec = 1e-6;

class Clock {
 public:
  // Adds realDtSec to real time and realDtSec * timeScale to game time. Negative steps count
  // as 0.
  void Advance(float realDtSec);

  // Negative scales are taken as 0.
  void SetTimeScale(float scale);
  float timeScale() const { return timeScale_; }

  double gameTimeSec() const { return gameTimeSec_; }
  double realTimeSec() const { return realTimeSec_; }
  // Seconds of game and real time added by the last Advance.
  float gameDt() const { return gameDtSec_; }
  float realDt() const { return realDtSec_; }

 private:
  float timeScale_ = 1.0f;
  double gameTimeSec_ = 0;
  double realTimeSec_ = 0;
  float gameDtSec_ = 0;
  float realDtSec_ = 0;
};
