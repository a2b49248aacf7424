/*
 * Reads go straight to an in-memory store, while a write or delete is first logged with its key
 * and the batch depth of that moment, then forwarded. The batch hooks just move the depth counter
 * and leave the inner store alone, so a write inside a batch lands at once and is not rolled back.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueStore.h"
#include "persistence/MemoryKeyValueStore.h"

// A store in memory that watches its batches: every write's key and the batch depth it was
// made at, how many outermost batches were opened, and the depth now.
class BatchWatchingStore final : public KeyValueStore {
 public:
  int GetInt(std::string_view key) override { return inner.GetInt(key); }
  float GetFloat(std::string_view key) override { return inner.GetFloat(key); }
  std::string GetString(std::string_view key) override { return inner.GetString(key); }
  bool HasKey(std::string_view key) override { return inner.HasKey(key); }
  Stored Read(std::string_view key) override { return inner.Read(key); }
  void SetInt(std::string_view key, int value) override {
    Wrote(key);
    inner.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    Wrote(key);
    inner.SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Wrote(key);
    inner.SetString(key, value);
  }
  void DeleteKey(std::string_view key) override {
    Wrote(key);
    inner.DeleteKey(key);
  }
  void DeleteAll() override {
    Wrote("*");
    inner.DeleteAll();
  }

  // Public, so a test can seed or inspect data through it without adding to the log or the
  // counters.
  MemoryKeyValueStore inner;
  int outermostBatches = 0;
  int writesOutsideBatch = 0;
  struct Write {
    std::string key;
    int depth;
  };
  std::vector<Write> writes;
  int depth() const { return depth_; }

 protected:
  void BeginBatch() override {
    // Tests the depth before raising it, so a batch nested in another (depth 1 to 2) is not
    // counted again.
    if (depth_++ == 0) ++outermostBatches;
  }
  bool EndBatch() override {
    --depth_;
    return true;
  }

 private:
  void Wrote(std::string_view key) {
    writes.push_back({std::string(key), depth_});
    if (depth_ == 0) ++writesOutsideBatch;
  }
  int depth_ = 0;
};
