// A KeyValueStore held in memory, for the simulator and tests: same reads and writes as the
// SQLite store, nothing saved. Lookups take the key as a string_view and allocate nothing;
// a write allocates only when it adds a key or grows a string.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "common/KeyValueStore.h"

class MemoryKeyValueStore final : public KeyValueStore {
 public:
  int GetInt(std::string_view key) override;
  float GetFloat(std::string_view key) override;
  std::string GetString(std::string_view key) override;
  bool HasKey(std::string_view key) override;
  Stored Read(std::string_view key) override;

  // NaN is stored as 0, as in SqliteKeyValueStore.
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  std::size_t size() const { return values_.size(); }
  bool inBatch() const { return batchDepth_ > 0; }

 protected:
  // Nothing to make atomic; only the nesting is tracked.
  void BeginBatch() override { ++batchDepth_; }
  bool EndBatch() override {
    if (batchDepth_ > 0) --batchDepth_;
    return true;
  }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Value = std::variant<int, float, std::string>;

  // The stored value, or null when the key is missing.
  const Value* Find(std::string_view key) const;
  template <typename T>
  void Set(std::string_view key, T&& value);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  int batchDepth_ = 0;
};
