#pragma once

// The frames in which an answer is committed (a run saved or cleared), with the profile store
// on disk and, side by side in the same run, in memory.
struct AnswerFrameFigures {
  double diskMedianMs = 0, diskP99Ms = 0, diskMaxMs = 0;
  double memoryMedianMs = 0, memoryP99Ms = 0;
  int diskFrames = 0, memoryFrames = 0;
  bool ok = false;
};

// The real game played headless by the bot for `answers` answers on each store, in rounds
// that take turns between the two, each from a fresh profile and the same seed for both (the
// same cards and answers); each frame that commits an answer is timed whole (events, the bot
// and the world's step).
AnswerFrameFigures MeasureAnswerFrames(int answers);
