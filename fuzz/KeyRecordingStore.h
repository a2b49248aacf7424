// A store in front of another that notes the name of every key read or written through it:
// the names a profile and a saved run really use, for the key edits' fuzz target.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueStore.h"

class KeyRecordingStore final : public KeyValueStore {
 public:
  explicit KeyRecordingStore(KeyValueStore& inner) : inner_(inner) {}

  int GetInt(std::string_view key) override { return inner_.GetInt(Note(key)); }
  float GetFloat(std::string_view key) override { return inner_.GetFloat(Note(key)); }
  std::string GetString(std::string_view key) override { return inner_.GetString(Note(key)); }
  bool HasKey(std::string_view key) override { return inner_.HasKey(Note(key)); }
  Stored Read(std::string_view key) override { return inner_.Read(Note(key)); }

  void SetInt(std::string_view key, int value) override { inner_.SetInt(Note(key), value); }
  void SetFloat(std::string_view key, float value) override { inner_.SetFloat(Note(key), value); }
  void SetString(std::string_view key, std::string_view value) override {
    inner_.SetString(Note(key), value);
  }
  void DeleteKey(std::string_view key) override { inner_.DeleteKey(Note(key)); }
  void DeleteAll() override { inner_.DeleteAll(); }

  const std::set<std::string, std::less<>>& keys() const { return keys_; }

 protected:
  void BeginBatch() override { batches_.push_back(std::make_unique<Batch>(inner_)); }
  bool EndBatch() override {
    if (batches_.empty()) return true;
    const bool kept = batches_.back()->End();
    batches_.pop_back();
    return kept;
  }

 private:
  std::string_view Note(std::string_view key) {
    if (keys_.find(key) == keys_.end()) keys_.emplace(key);
    return key;
  }

  KeyValueStore& inner_;
  std::set<std::string, std::less<>> keys_;
  std::vector<std::unique_ptr<Batch>> batches_;
};
