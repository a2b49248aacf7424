// How the profile and the saved run read the integers they keep. What a store holds may have
// been written by another version, a tool or a damaged file: plain integers are taken as they
// are, numeric text and whole reals as the integers they spell; anything else (other text, a
// fraction, a blob, NULL) cannot be read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/KeyValueStore.h"

namespace ProfileValues {
struct Reading {
  enum class Kind { Missing, Plain, Converted, Unreadable };
  Kind kind = Kind::Missing;
  int64_t value = 0;  // Plain and Converted
  std::string found;  // what the key held, for log lines: "7", "text '12'", "a blob"
  bool usable() const { return kind == Kind::Plain || kind == Kind::Converted; }
};

Reading ReadInteger(KeyValueStore& store, std::string_view key);
std::string Describe(const KeyValueStore::Stored& value);
}  // namespace ProfileValues
