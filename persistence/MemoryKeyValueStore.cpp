/*
 * Keeps each key's value as an int, float or string in a hash map. Reads go through Find and
 * writes through Set, apart from the deletes. A value is returned only to a getter of its own
 * type; Read reports whichever type is held.
 */
#include "persistence/MemoryKeyValueStore.h"

#include <cmath>
#include <type_traits>
#include <utility>

// The pointer is good until the key is erased or the store cleared.
const MemoryKeyValueStore::Value* MemoryKeyValueStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// Held is the type kept in the variant: a string_view is stored as an owning string, other types
// as they are.
template <typename T>
void MemoryKeyValueStore::Set(std::string_view key, T&& value) {
  using Held = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string,
                                  std::decay_t<T>>;
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), Value(std::in_place_type<Held>, value));
  } else if (auto* held = std::get_if<Held>(&it->second)) {
    *held = value;  // a string keeps its buffer
  } else {
    // The key held another type: after SetInt then SetString, the int is gone and GetInt gives 0.
    it->second.template emplace<Held>(value);
  }
}

// No conversion is made: a missing key or a float 2.5 gives 0, as in the other getters with their
// own defaults.
int MemoryKeyValueStore::GetInt(std::string_view key) {
  const Value* value = Find(key);
  const int* held = value ? std::get_if<int>(value) : nullptr;
  return held ? *held : 0;
}

float MemoryKeyValueStore::GetFloat(std::string_view key) {
  const Value* value = Find(key);
  const float* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : 0.0f;
}

std::string MemoryKeyValueStore::GetString(std::string_view key) {
  const Value* value = Find(key);
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string();
}

KeyValueStore::Stored MemoryKeyValueStore::Read(std::string_view key) {
  Stored out;
  const Value* value = Find(key);
  // A missing key returns Stored as it is default-built.
  if (!value) return out;
  if (const int* i = std::get_if<int>(value)) {
    out.type = Stored::Type::Integer;
    out.integer = *i;
  } else if (const float* f = std::get_if<float>(value)) {
    out.type = Stored::Type::Real;
    out.real = *f;
  } else {
    out.type = Stored::Type::Text;
    out.text = std::get<std::string>(*value);
  }
  return out;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) {
  return Find(key) != nullptr;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
  // NaN is replaced before Set, so neither GetFloat nor Read can return one.
  Set(key, std::isnan(value) ? 0.0f : value);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Erasing a missing key does nothing.
  if (it != values_.end()) values_.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
  values_.clear();
}
