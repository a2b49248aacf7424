#pragma once

#include <cstddef>

struct FrameFigures {
  double medianUs = 0;
  double p99Us = 0;
  double vsBareIterate = 0;  // median frame against a bare visit of the same nodes
  std::size_t drawItems = 0;
};

FrameFigures MeasureFrames(int frames);
