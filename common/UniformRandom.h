// The one uniform random source of the game. Every draw of the rules goes through an instance
// of this class, so a seed fixes a whole run. Same seed, same draws on every platform: the
// generator (xoshiro256**) and the reductions are our own, not the standard library's.
#pragma once

#include <array>
#include <cstdint>

class UniformRandom {
 public:
  explicit UniformRandom(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);

  // Uniform float in [minInclusive, maxInclusive], both ends reachable (chance draws 0..100).
  float Value(float minInclusive, float maxInclusive);

  // True with the given chance in percent, drawn as Value(0, 100) <= chancePercent.
  bool Chance(float chancePercent) { return Value(0.0f, 100.0f) <= chancePercent; }

  uint64_t NextU64();

  // The generator's whole state: a saved run stores it so that a restart draws what the
  // first process would have drawn next.
  using State = std::array<uint64_t, 4>;
  const State& state() const { return s_; }
  // False (and nothing changes) for the all-zero state, which the generator never leaves.
  bool Restore(const State& state);

 private:
  State s_{};
};
