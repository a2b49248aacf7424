/*
 * Expands one seed into four state words, steps them on each draw and reduces the high bits to an
 * integer or float range. Every draw moves the same state, so adding, dropping or reordering one
 * changes all later results for that seed.
 */
#include "common/UniformRandom.h"

namespace {
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void UniformRandom::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (uint64_t& s : s_) s = SplitMix64(x);
}

bool UniformRandom::Restore(const State& state) {
  if (state == State{}) return false;
  s_ = state;
  return true;
}

uint64_t UniformRandom::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int UniformRandom::Range(int minInclusive, int maxExclusive) {
  // An empty range takes no draw, so the state stays where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: unbiased without a division on the common path.
  uint64_t x = NextU64() >> 32;
  uint64_t m = x * span;
  uint64_t low = m & 0xFFFFFFFFull;
  if (low < span) {
    // Equals 2^32 % span. Low halves below it are redrawn so that each result has equally many
    // sources; for span 6 it is 4.
    const uint64_t threshold = (0x100000000ull - span) % span;
    while (low < threshold) {
      x = NextU64() >> 32;
      m = x * span;
      low = m & 0xFFFFFFFFull;
    }
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}

float UniformRandom::Value(float minInclusive, float maxInclusive) {
  constexpr uint32_t kSteps = (1u << 24) - 1;  // 24 bits: every step exact in a float
  // The shift keeps the top 24 bits, so the largest x equals kSteps and t reaches exactly 1.
  const uint32_t x = static_cast<uint32_t>(NextU64() >> 40);
  const float t = static_cast<float>(x) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}
