// Small bar charts as SVG files for the balance report: one bar per label, with its value
// written above it.
#pragma once

#include <string>
#include <vector>

struct SvgBars {
  std::string title;
  std::string unit;  // written after each value ("%", "")
  std::vector<std::string> labels;
  std::vector<double> values;
  double maxValue = 0;  // 0: the largest value
};

// The chart as a complete SVG document.
std::string SvgBarChart(const SvgBars& chart);
