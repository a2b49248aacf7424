#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The address of a situation: category (= the speaking character's id), pack, talk.
struct SituationLocation {
  int32_t categoryId = 0;
  int32_t packId = 0;
  int32_t talkId = 0;

  friend bool operator==(const SituationLocation&, const SituationLocation&) = default;

  // Reserved answer targets: the next talk of the pack, and the end of the conversation.
  static constexpr SituationLocation Forward() { return {-1, -1, -1}; }
  static constexpr SituationLocation End() { return {-2, -2, -2}; }

  bool SamePack(const SituationLocation& other) const {
    return categoryId == other.categoryId && packId == other.packId;
  }
  std::string ToString() const;  // "(7, 1, 4)"
};

template <>
struct std::hash<SituationLocation> {
  std::size_t operator()(const SituationLocation& l) const noexcept {
    uint64_t h = static_cast<uint32_t>(l.categoryId);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(l.packId);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(l.talkId);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};
