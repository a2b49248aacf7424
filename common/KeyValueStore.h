// A key-value store of integers, floats and strings under string keys (the profile store and
// the services' plain prefs). A missing key, or a key holding another type, reads 0, 0.0 or "".
// Writes are durable when the call returns. Writes made while a Batch is open become durable
// together when the outermost Batch closes: a crash leaves either all of them or none.
#pragma once

#include <string>
#include <string_view>

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int GetInt(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key) = 0;
  virtual std::string GetString(std::string_view key) = 0;
  virtual bool HasKey(std::string_view key) = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Flags are stored as integers 1 and 0.
  bool GetBool(std::string_view key) { return GetInt(key) != 0; }
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  // Groups writes into one atomic, durable unit. Batches nest; only the outermost commits.
  class Batch {
   public:
    explicit Batch(KeyValueStore& store) : store_(store) { store_.BeginBatch(); }
    ~Batch() { store_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    KeyValueStore& store_;
  };

 protected:
  virtual void BeginBatch() = 0;
  virtual void EndBatch() = 0;
};
