#pragma once

struct GameSceneFigures {
  double updateMedianUs = 0, updateP99Us = 0;
  double renderMedianMs = 0;
  int framesOver16ms = 0;
  int frames = 0;
  int answers = 0;
  double updateVsBareStep = 0;      // median update against a world stepping an empty scene
  double renderVsClearPresent = 0;  // median render against a clear and present alone
  int framesComposing = 0;          // frames that drew a composed group (a card face) anew
  bool ok = false;
};

struct GameSceneScreen {
  int widthPx = 540, heightPx = 960;
  // Off: the headless window's frames are plain memory, not uploaded through the software GL
  // stack, whose cost moves with the machine's load.
  bool framebufferAcceleration = true;
  // A profile past the tutorial: the cards held are islanders' (a figure on the face).
  bool pastTutorial = false;
  // The islanders' collection over the title instead, every islander open (a hundred figures
  // in the grid), scrolled by the same finger up and down and let glide.
  bool collection = false;
};

// The game scene headless with the software renderer, played by a scripted finger for the
// given number of frames: drags that cross the hold thresholds both ways, releases in the
// neutral zone and answers. Each frame's update (input and the world's step) and render
// (draw list, submission, present) are timed apart.
GameSceneFigures MeasureGameScene(int frames, const GameSceneScreen& screen = {});
