/*
 * Turns the drawn area of a sprite's pixel rows into a rising curve and reads it backwards, from a
 * share of the area to a share of the height. ForSprite takes the rows from ParseRows, read once
 * per atlas into a map that its callers share under one lock. The constructor builds the curve
 * from them and SpriteFill looks values up in it. An empty curve means linear, which is also where
 * a missing file or sprite ends up.
 */
#include "shell/hud/GaugeFill.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "common/Log.h"
#include "content/Resources.h"

// Sums from the bottom row up: rows {1, 3} top down give the edges 0, 0.75, 1. Negative areas
// count as 0, so the edges never fall, as the binary search in SpriteFill requires.
GaugeFill::GaugeFill(const std::vector<double>& rowsTopDown) {
  double total = 0;
  for (double r : rowsTopDown) total += std::max(r, 0.0);
  if (total <= 0) return;
  below_.reserve(rowsTopDown.size() + 1);
  below_.push_back(0);
  double sum = 0;
  for (auto it = rowsTopDown.rbegin(); it != rowsTopDown.rend(); ++it) {
    sum += std::max(*it, 0.0);
    below_.push_back(static_cast<float>(sum / total));
  }
  // Rounding can leave the last sum a hair off 1; the exact 1 makes sure the search finds an edge
  // for every value below 1.
  below_.back() = 1;
}

float GaugeFill::SpriteFill(float value) const {
  const float v = std::clamp(value, 0.0f, 1.0f);
  if (linear() || v <= 0 || v >= 1) return v;
  // The first row edge with at least that share below it, then within the row by its area.
  const auto edge = std::lower_bound(below_.begin() + 1, below_.end(), v);
  const auto row = static_cast<float>(edge - below_.begin() - 1);
  // The edge before the found one lies strictly below v, so the divisor is above 0 even next to
  // empty rows. With edges 0, 0.75, 1 a value of 0.375 is half of the first row, hence 0.25 of the
  // height.
  const float inRow = (v - *(edge - 1)) / (*edge - *(edge - 1));
  return (row + inRow) / static_cast<float>(below_.size() - 1);
}

std::map<std::string, std::vector<double>> GaugeFill::ParseRows(std::string_view text) {
  std::map<std::string, std::vector<double>> sprites;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == 0 || tab == std::string::npos)
      throw std::runtime_error("line " + std::to_string(number) + ": no name and tab");
    std::istringstream values(line.substr(tab + 1));
    std::vector<double> rows;
    for (double r; values >> r;) rows.push_back(r);
    // Reading stops at the first token that is no number; stopping short of the line's end marks
    // it as malformed.
    if (!values.eof() || rows.empty())
      throw std::runtime_error("line " + std::to_string(number) + ": rows are not numbers");
    sprites[line.substr(0, tab)] = std::move(rows);
  }
  return sprites;
}

GaugeFill GaugeFill::ForSprite(const std::string& atlas, const std::string& sprite, int heightPx) {
  using Rows = std::map<std::string, std::vector<double>>;
  static std::mutex mutex;
  static std::map<std::string, Rows> read;
  const std::lock_guard lock(mutex);
  auto it = read.find(atlas);
  if (it == read.end()) {
    const auto file = Resources::BuildAssetsDir() / "atlases" / (atlas + ".rows");
    Rows rows;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    try {
      if (in) rows = ParseRows(text.str());
    } catch (const std::runtime_error& e) {
      Log::Warning(file.string() + ": " + e.what());
    }
    // A missing or malformed file is kept as an empty map, so it is not read again. One bad line
    // drops the whole file, because rows is assigned only once ParseRows has returned.
    it = read.emplace(atlas, std::move(rows)).first;
  }
  const auto found = it->second.find(sprite);
  if (found == it->second.end() || static_cast<int>(found->second.size()) != heightPx) {
    Log::Warning("no drawn rows of " + atlas + "/" + sprite + " at " + std::to_string(heightPx) +
                 " px: its gauge fills by height");
    return {};
  }
  return GaugeFill(found->second);
}
