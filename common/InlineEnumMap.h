// A small map from an enumeration to a value that keeps insertion order and never allocates.
// The gauge maps (4 entries) and the part map (11 entries) are walked in their insertion order,
// which the rules rely on, and compare their keys as plain integers.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

template <typename Key, typename Value, std::size_t Capacity>
class InlineEnumMap {
 public:
  using Entry = std::pair<Key, Value>;

  // Inserts the key at the end when it is missing; returns its value.
  Value& operator[](Key key) {
    if (Value* found = Find(key)) return *found;
    assert(size_ < Capacity && "InlineEnumMap is full");
    entries_[size_] = Entry{key, Value{}};
    return entries_[size_++].second;
  }

  Value* Find(Key key) {
    for (std::size_t i = 0; i < size_; ++i)
      if (static_cast<int>(entries_[i].first) == static_cast<int>(key)) return &entries_[i].second;
    return nullptr;
  }
  const Value* Find(Key key) const { return const_cast<InlineEnumMap*>(this)->Find(key); }

  // The value under key, or a default value when the key is missing.
  Value Get(Key key, Value fallback = Value{}) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }
  bool Contains(Key key) const { return Find(key) != nullptr; }

  void Clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + size_; }
  Entry* begin() { return entries_.data(); }
  Entry* end() { return entries_.data() + size_; }

  friend bool operator==(const InlineEnumMap& a, const InlineEnumMap& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i)
      if (a.entries_[i] != b.entries_[i]) return false;
    return true;
  }

 private:
  std::array<Entry, Capacity> entries_{};
  std::size_t size_ = 0;
};
