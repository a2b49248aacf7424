// A key-value store of integers, floats and strings under string keys (the profile store and
// the services' plain prefs). A missing key, or a key holding another type, reads 0, 0.0 or "".
// Writes are kept when the call returns: a killed process loses none of them (what a power cut
// may lose depends on the store). Writes made while a Batch is open are kept together when the
// outermost Batch closes: a crash leaves either all of them or none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int GetInt(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key) = 0;
  virtual std::string GetString(std::string_view key) = 0;
  virtual bool HasKey(std::string_view key) = 0;

  // What a key holds, whatever its type: for readers that check and repair what they find.
  struct Stored {
    enum class Type { Missing, Integer, Real, Text, Other };  // Other: a blob or NULL
    Type type = Type::Missing;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
  };
  virtual Stored Read(std::string_view key) = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Makes what was written so far as safe as the store can (the SQLite store has its journal
  // folded into the file, without waiting for it); nothing for a store in memory. Outside
  // batches.
  virtual void Checkpoint() {}

  // From now on nothing is written where the store keeps its values (a profile saved by a
  // newer version must not be overwritten): they stay in memory for this process. Outside
  // batches. Nothing for a store in memory.
  virtual void StopSaving(const std::string& reason) { (void)reason; }

  // After a batch that was not kept: whether the store knows its writes are not where it keeps
  // its values (false: a commit failed and the store could not look; a restart may find them).
  virtual bool knowsLastBatch() const { return true; }

  // Flags are stored as integers 1 and 0.
  bool GetBool(std::string_view key) { return GetInt(key) != 0; }
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  // Groups writes into one atomic, durable unit. Batches nest; only the outermost commits.
  class Batch {
   public:
    explicit Batch(KeyValueStore& store) : store_(store) { store_.BeginBatch(); }
    ~Batch() {
      if (!ended_) store_.EndBatch();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Ends the batch now. True when its writes are kept: committed, or (for a commit that
    // reported a failure) found in the store all the same; false for a store that holds its
    // values only for this process. A nested batch answers for its writes so far.
    bool End() {
      ended_ = true;
      return store_.EndBatch();
    }

   private:
    KeyValueStore& store_;
    bool ended_ = false;
  };

 protected:
  virtual void BeginBatch() = 0;
  // See Batch::End.
  virtual bool EndBatch() = 0;
};
