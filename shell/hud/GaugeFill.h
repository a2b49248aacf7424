// How a gauge's value maps onto its fill sprite. The fill grows from the sprite's bottom edge,
// but the shape covers only some of the sprite's rows and is wider in some than in others: the
// fill stops at the height below which that share of the shape's drawn area lies. The drawn
// area of every row is measured by the art build (<atlas>.rows beside the atlas, one line per
// sprite: "name<TAB>row row ...", top down).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class GaugeFill {
 public:
  // Linear: the share of the sprite's height.
  GaugeFill() = default;
  // From the drawn area of each row, top down; linear when nothing is drawn.
  explicit GaugeFill(const std::vector<double>& rowsTopDown);

  // The sprite's fill amount (the share of its height, from the bottom) that shows value
  // (0..1) of the shape; the shape's empty rows at either end are skipped.
  float SpriteFill(float value) const;
  bool linear() const { return below_.empty(); }

  // The rows of every sprite in a rows file's text; throws std::runtime_error naming the line
  // of a malformed one.
  static std::map<std::string, std::vector<double>> ParseRows(std::string_view text);
  // The curve of the atlas's sprite from the build's rows file (read once per atlas); linear,
  // with one log line, when the build measured no such sprite or rows of another height.
  static GaugeFill ForSprite(const std::string& atlas, const std::string& sprite, int heightPx);

 private:
  // The share of the shape below each row edge, bottom up: rows + 1 values from 0 to 1.
  std::vector<float> below_;
};
