/*
 * Builds a bar chart as one SVG string by appending elements in paint order: background, title,
 * base line, then a rectangle, a value and a label for each bar. The vertical scale is settled
 * before the first bar, because each height is a share of it. Title, value and label text goes
 * through Escape before it enters the markup.
 */
#include "app/sim/SvgChart.h"

#include <algorithm>
#include <cstdio>

namespace {
// Leaves quotes as they are, so the result suits element text but not an attribute value.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// The pattern must take exactly one double; output beyond 63 characters is cut.
std::string Format(double v, const char* pattern) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, v);
  return buffer;
}
}  // namespace

std::string SvgBarChart(const SvgBars& c) {
  // The shorter list decides, so a label without a value, or the reverse, is not drawn.
  const int n = static_cast<int>(std::min(c.labels.size(), c.values.size()));
  const int barW = n > 24 ? 22 : 48, gap = n > 24 ? 6 : 16, left = 40, top = 50, plotH = 220;
  // Ten bars need 80 + 10 * 64 = 720; thirty narrow ones need 80 + 30 * 28 = 920.
  const int width = std::max(360, left * 2 + n * (barW + gap));
  const int height = top + plotH + 70;
  double maxValue = c.maxValue;
  for (int i = 0; i < n && c.maxValue <= 0; ++i) maxValue = std::max(maxValue, c.values[i]);
  // With no positive value the scale becomes 1, which avoids dividing by zero below.
  if (maxValue <= 0) maxValue = 1;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                    "\" height=\"" + std::to_string(height) + "\" font-family=\"sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFF6E5\"/>\n";
  svg += "<text x=\"" + std::to_string(width / 2) +
         "\" y=\"28\" text-anchor=\"middle\" font-size=\"16\" fill=\"#3D2C2E\">" + Escape(c.title) +
         "</text>\n";
  const int baseY = top + plotH;
  svg += "<line x1=\"" + std::to_string(left - 4) + "\" y1=\"" + std::to_string(baseY) +
         "\" x2=\"" + std::to_string(width - left + 4) + "\" y2=\"" + std::to_string(baseY) +
         "\" stroke=\"#3D2C2E\"/>\n";
  for (int i = 0; i < n; ++i) {
    const double v = std::max(0.0, c.values[i]);
    // Rounds to the nearest pixel and stops at the plot height: 30 on a scale of 40 gives 165.
    const int h = static_cast<int>(plotH * std::min(1.0, v / maxValue) + 0.5);
    const int x = left + i * (barW + gap);
    svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(baseY - h) +
           "\" width=\"" + std::to_string(barW) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"#2A9D8F\" stroke=\"#3D2C2E\"/>\n";
    const std::string value = Format(c.values[i], c.values[i] < 10 ? "%.1f" : "%.0f") + c.unit;
    svg += "<text x=\"" + std::to_string(x + barW / 2) + "\" y=\"" + std::to_string(baseY - h - 5) +
           "\" text-anchor=\"middle\" font-size=\"" + (n > 24 ? "8" : "12") +
           "\" fill=\"#3D2C2E\">" + Escape(value) + "</text>\n";
    svg += "<text x=\"" + std::to_string(x + barW / 2) + "\" y=\"" + std::to_string(baseY + 16) +
           "\" text-anchor=\"middle\" font-size=\"" + (n > 24 ? "9" : "12") +
           "\" fill=\"#3D2C2E\">" + Escape(c.labels[i]) + "</text>\n";
  }
  return svg + "</svg>\n";
}
