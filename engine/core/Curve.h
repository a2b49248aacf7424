// A curve of keys (time, value, in and out slopes) evaluated with cubic Hermite segments,
// flat beyond its ends: the shape of a drag, a tilt or a fade.
#pragma once

#include <vector>

class Curve {
 public:
  struct Key {
    float time, value, inSlope = 0, outSlope = 0;
  };
  Curve() = default;
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // The straight line from (0, 0) to (1, 1).
  static Curve Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

  float Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};
