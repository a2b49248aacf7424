#pragma once

#include <string>

// The start and the memory of the real program, as whole processes on the headless screen at
// 1080 x 1920 with SDL's own framebuffer (SDL_FRAMEBUFFER_ACCELERATION=0: no software GL stack,
// whose cost moves with the machine's load). Times run from just before the process is spawned
// to the CLOCK_MONOTONIC time the process reports for its frame; repetitions are interleaved
// and summarised by their medians.
struct StartFigures {
  double coldstartMs = 0;  // to the first frame of the title
  double bareMs = 0;       // li-bare-start: window, renderer, the font, one line
  double coldstartVsBare = 0;
  double firstCardMs = 0;         // to the first frame of the first card of a saved run
  double rssFirstCardMb = 0;      // peak resident MiB then
  double textureMbFirstCard = 0;  // atlas and picture textures alive then, MiB
  double rssGrowthMb = 0;         // resident MiB after 500 answers minus after 50, one process
  bool ok = false;
  std::string problem;
};

StartFigures MeasureStart(int repetitions);
