#pragma once

struct GameSceneFigures {
  double updateMedianUs = 0, updateP99Us = 0;
  double renderMedianMs = 0;
  int framesOver16ms = 0;
  int frames = 0;
  int answers = 0;
  double updateVsBareStep = 0;      // median update against a world stepping an empty scene
  double renderVsClearPresent = 0;  // median render against a clear and present alone
  bool ok = false;
};

// The game scene headless at 540 x 960 with the software renderer, played by a scripted
// finger for the given number of frames: drags that cross the hold thresholds both ways,
// releases in the neutral zone and answers. Each frame's update (input and the world's step)
// and render (draw list, submission, present) are timed apart.
GameSceneFigures MeasureGameScene(int frames);
