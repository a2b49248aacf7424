// The KeyValueStore contract, run against the SQLite store and the in-memory store alike.
// Every SQLite case also reopens the file and checks again, so each value is seen both from
// the live connection and from disk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueStore.h"
#include "common/Log.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/SqliteKeyValueStore.h"
#include "support/TempDir.h"

// Counts heap allocations while enabled, for the memory store's no-allocation reads.
namespace {
// Tests switch counting on around the calls they measure, so allocations by setup and by
// GoogleTest itself stay out of the count.
std::atomic<bool> gCountAllocations{false};
std::atomic<int> gAllocations{0};
}  // namespace

// Out of line, so the compiler does not pair this free() with a new-expression it inlined.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // These operators replace the global ones for the whole program, so the counter is atomic: an
  // allocation may come from another thread.
  if (gCountAllocations.load(std::memory_order_relaxed)) ++gAllocations;
  // malloc(0) may return null, which would be taken here for exhausted memory and throw, so a
  // request for no bytes asks for one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {
namespace fs = std::filesystem;

// Each Open gives a new, empty store, so kPersists is false and the reopened half of a check is
// skipped.
struct MemoryStore {
  static constexpr bool kPersists = false;
  std::unique_ptr<KeyValueStore> Open() { return std::make_unique<MemoryKeyValueStore>(); }
};

struct SqliteStore {
  static constexpr bool kPersists = true;
  // The folder lives as long as the backend, so a second Open finds the file that the first one
  // wrote.
  TempDir dir;
  std::unique_ptr<KeyValueStore> Open() {
    auto store = std::make_unique<SqliteKeyValueStore>(dir.path() / "kv.sqlite");
    EXPECT_TRUE(store->ok()) << store->lastError();
    return store;
  }
};

// Runs each typed case against a backend and collects the warnings and errors logged meanwhile.
// The sink is in place before the store opens and stays until it has closed, so trouble in opening
// or closing counts too.
template <typename Backend>
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level != Log::Level::Info) problems_.emplace_back(line);
    });
    store_ = backend_.Open();
  }

  void TearDown() override {
    // Closing comes first so that its log lines still reach problems_. The sink holds a pointer to
    // this fixture, so it must be taken out before the fixture goes away.
    store_.reset();
    Log::SetSink(std::move(previousSink_));
    // A fault that only shows as a logged SQLite error (say a NULL key) still fails the case.
    for (const std::string& line : problems_) ADD_FAILURE() << "logged: " << line;
  }

  KeyValueStore& store() { return *store_; }

  // Runs `check` on the live store and, for a store on disk, again after reopening it.
  template <typename Check>
  void CheckLiveAndReopened(Check check) {
    {
      SCOPED_TRACE("live");
      check(store());
    }
    if constexpr (Backend::kPersists) {
      SCOPED_TRACE("reopened");
      // The old store must be gone before the new one opens. Assignment alone would open the
      // second connection while the first was still alive, and the check might not see what is
      // really on disk.
      store_.reset();
      store_ = backend_.Open();
      check(store());
    }
  }

 private:
  Backend backend_;
  std::unique_ptr<KeyValueStore> store_;
  Log::Sink previousSink_;
  std::vector<std::string> problems_;
};

struct BackendNames {
  template <typename T>
  static std::string GetName(int) {
    // Everything but MemoryStore is named Sqlite, so a third backend needs a branch of its own
    // here.
    return std::is_same_v<T, MemoryStore> ? "Memory" : "Sqlite";
  }
};

using Backends = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends, BackendNames);

// Comparing bits tells 0.0f from -0.0f, which == calls equal.
std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

TYPED_TEST(KeyValueStoreTest, MissingKeysReadDefaults) {
  KeyValueStore& store = this->store();
  store.SetInt("present", 5);
  // The list holds an absent key, the empty key with and without a data pointer, and "presen",
  // which would be found if a lookup matched prefixes of "present".
  for (std::string_view key : {std::string_view("absent"), std::string_view(""), std::string_view(),
                               std::string_view("presen")}) {
    SCOPED_TRACE(std::string(key));
    EXPECT_FALSE(store.HasKey(key));
    EXPECT_EQ(store.GetInt(key), 0);
    EXPECT_EQ(Bits(store.GetFloat(key)), Bits(0.0f));
    EXPECT_EQ(store.GetString(key), "");
    EXPECT_FALSE(store.GetBool(key));
  }
}

TYPED_TEST(KeyValueStoreTest, IntsRoundTrip) {
  const std::pair<const char*, int> cases[] = {
      {"zero", 0},
      {"one", 1},
      {"minus_one", -1},
      {"gold", 123456},
      {"debt", -98765},
      {"max", std::numeric_limits<int>::max()},
      {"min", std::numeric_limits<int>::min()},
  };
  for (const auto& [key, value] : cases) this->store().SetInt(key, value);
  this->CheckLiveAndReopened([&](KeyValueStore& store) {
    for (const auto& [key, value] : cases) {
      EXPECT_TRUE(store.HasKey(key)) << key;
      EXPECT_EQ(store.GetInt(key), value) << key;
    }
  });
}

// A written NaN is the one value that does not come back: its key exists, yet it reads as 0.0f.
// SQLite turns a bound NaN into NULL, and the memory store must give the same answer.
TYPED_TEST(KeyValueStoreTest, FloatsRoundTripBitForBit) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* key;
    float written;
    float read;
  } cases[] = {
      {"zero", 0.0f, 0.0f},
      {"negative_zero", -0.0f, -0.0f},
      {"half", 0.5f, 0.5f},
      {"tenth", 0.1f, 0.1f},
      {"whole", 7.0f, 7.0f},
      {"negative", -1234.5678f, -1234.5678f},
      {"max", FLT_MAX, FLT_MAX},
      {"lowest", -FLT_MAX, -FLT_MAX},
      {"smallest_normal", FLT_MIN, FLT_MIN},
      {"denormal", std::numeric_limits<float>::denorm_min(),
       std::numeric_limits<float>::denorm_min()},
      {"infinity", kInf, kInf},
      {"negative_infinity", -kInf, -kInf},
      {"nan", std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  // Everything is written before anything is read, so a write that disturbed another key would
  // show as well.
  for (const auto& c : cases) this->store().SetFloat(c.key, c.written);
  this->CheckLiveAndReopened([&](KeyValueStore& store) {
    for (const auto& c : cases) {
      EXPECT_TRUE(store.HasKey(c.key)) << c.key;
      EXPECT_EQ(Bits(store.GetFloat(c.key)), Bits(c.read)) << c.key;
    }
  });
}

TYPED_TEST(KeyValueStoreTest, StringsAndKeysRoundTripByteForByte) {
  using namespace std::string_literals;
  // The quotes, wildcards and SQL fragments must be stored as plain text. The s suffix keeps
  // embedded NULs: "nul\0key"s has 7 characters, where a plain literal would stop after "nul".
  const std::pair<std::string, std::string> cases[] = {
      {"name", "마지막 섬사람"},
      {"섬_이름", "안녕하세요, 세계!"},
      {"it's", "don't \"quote\" me"},
      {"'; DROP TABLE kv; --", "'); DELETE FROM kv; --"},
      {"key = ?1 OR 1=1", "?2"},
      {"100%_wild", "50% off_ \\ back\\slash"},
      {"emoji 🏝️", "🃏🌊"},
      {"lines", "a\nb\r\n\tc"},
      {"empty_value", ""},
      {"nul\0key"s, "nul\0value\0"s},
      {"long", std::string(100000, 'x') + "end"},
  };
  for (const auto& [key, value] : cases) this->store().SetString(key, value);
  // A default string_view (no data pointer) is the empty key, not a missing one.
  this->store().SetString(std::string_view(), "under the empty key");
  this->CheckLiveAndReopened([&](KeyValueStore& store) {
    for (const auto& [key, value] : cases) {
      EXPECT_TRUE(store.HasKey(key)) << key;
      EXPECT_EQ(store.GetString(key), value) << key;
    }
    EXPECT_EQ(store.GetString(""), "under the empty key");
  });
}

TYPED_TEST(KeyValueStoreTest, SimilarKeysStayDistinct) {
  using namespace std::string_literals;
  // These differ only in case, blanks, LIKE wildcards, length or a trailing NUL. Each gets its own
  // number: if case were ignored, "key", "Key" and "KEY" would share one slot and "key" would read
  // 3 instead of 1.
  const std::string keys[] = {"key", "Key", "KEY", "key ", " key", "ke", "ke_", "k%", "key\0"s};
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) this->store().SetInt(keys[i], i + 1);
  this->CheckLiveAndReopened([&](KeyValueStore& store) {
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
      EXPECT_EQ(store.GetInt(keys[i]), i + 1) << "'" << keys[i] << "'";
    }
  });
}

// A value is read only as the type it was written with; nothing is converted. The string "7" is
// not the int 7, and the float 7.0f gives GetInt 0. Bools are the exception, being ints
// underneath: true reads as 1.
TYPED_TEST(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefault) {
  const struct {
    const char* key;
    void (*write)(KeyValueStore&, const char*);
    int asInt;
    float asFloat;
    const char* asString;
  } cases[] = {
      {"int", [](KeyValueStore& s, const char* k) { s.SetInt(k, 7); }, 7, 0.0f, ""},
      {"int_zero", [](KeyValueStore& s, const char* k) { s.SetInt(k, 0); }, 0, 0.0f, ""},
      {"float", [](KeyValueStore& s, const char* k) { s.SetFloat(k, 7.0f); }, 0, 7.0f, ""},
      {"string", [](KeyValueStore& s, const char* k) { s.SetString(k, "7"); }, 0, 0.0f, "7"},
      {"string_real", [](KeyValueStore& s, const char* k) { s.SetString(k, "7.5"); }, 0, 0.0f,
       "7.5"},
      {"bool", [](KeyValueStore& s, const char* k) { s.SetBool(k, true); }, 1, 0.0f, ""},
  };
  for (const auto& c : cases) c.write(this->store(), c.key);
  this->CheckLiveAndReopened([&](KeyValueStore& store) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_TRUE(store.HasKey(c.key));
      EXPECT_EQ(store.GetInt(c.key), c.asInt);
      EXPECT_EQ(Bits(store.GetFloat(c.key)), Bits(c.asFloat));
      EXPECT_EQ(store.GetString(c.key), c.asString);
      // GetBool follows the int reading, so 7 is true while the float 7.0f and the string "7" are
      // false.
      EXPECT_EQ(store.GetBool(c.key), c.asInt != 0);
    }
  });
}

TYPED_TEST(KeyValueStoreTest, OverwriteReplacesValueAndType) {
  KeyValueStore& store = this->store();
  const struct {
    void (*write)(KeyValueStore&);
    int asInt;
    float asFloat;
    const char* asString;
  } steps[] = {
      {[](KeyValueStore& s) { s.SetInt("slot", 1); }, 1, 0.0f, ""},
      {[](KeyValueStore& s) { s.SetInt("slot", -2); }, -2, 0.0f, ""},
      {[](KeyValueStore& s) { s.SetString("slot", "a longer string value"); }, 0, 0.0f,
       "a longer string value"},
      {[](KeyValueStore& s) { s.SetString("slot", "short"); }, 0, 0.0f, "short"},
      {[](KeyValueStore& s) { s.SetFloat("slot", 2.5f); }, 0, 2.5f, ""},
      {[](KeyValueStore& s) { s.SetInt("slot", 4); }, 4, 0.0f, ""},
  };
  // All three getters run after each step, so a remnant of the previous type would show: once a
  // string replaces -2, GetInt must give 0. Writing "short" over a longer string checks that no
  // tail is left.
  for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    steps[i].write(store);
    EXPECT_EQ(store.GetInt("slot"), steps[i].asInt);
    EXPECT_EQ(store.GetFloat("slot"), steps[i].asFloat);
    EXPECT_EQ(store.GetString("slot"), steps[i].asString);
  }
  this->CheckLiveAndReopened([](KeyValueStore& s) { EXPECT_EQ(s.GetInt("slot"), 4); });
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
  KeyValueStore& store = this->store();
  store.SetInt("a", 1);
  store.SetString("b", "two");
  store.SetFloat("c", 3.0f);
  store.DeleteKey("b");
  // Deleting a key that was never written must pass quietly, since a logged warning or error fails
  // the case in TearDown.
  store.DeleteKey("never_written");
  this->CheckLiveAndReopened([](KeyValueStore& s) {
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetString("b"), "");
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_EQ(s.GetFloat("c"), 3.0f);
  });
  // The store is fetched anew: reopening destroyed the SQLite store that the reference above
  // names, so using that reference here would touch a dead object.
  this->store().SetInt("b", 5);
  EXPECT_EQ(this->store().GetInt("b"), 5);
}

TYPED_TEST(KeyValueStoreTest, DeleteAllErasesEveryKey) {
  KeyValueStore& store = this->store();
  // The empty key and a key outside ASCII are included, so erasing has to reach them as well.
  const char* keys[] = {"i", "f", "s", "", "마지막"};
  store.SetInt(keys[0], 1);
  store.SetFloat(keys[1], 2.0f);
  store.SetString(keys[2], "3");
  store.SetInt(keys[3], 4);
  store.SetString(keys[4], "5");
  store.DeleteAll();
  this->CheckLiveAndReopened([&](KeyValueStore& s) {
    for (const char* key : keys) EXPECT_FALSE(s.HasKey(key)) << key;
  });
  // An emptied store must still take writes, and they must last. As after any reopening, the store
  // is fetched again instead of using the old reference.
  this->store().SetInt("after", 6);
  this->CheckLiveAndReopened([](KeyValueStore& s) { EXPECT_EQ(s.GetInt("after"), 6); });
}

TYPED_TEST(KeyValueStoreTest, BoolsAreStoredAsOneAndZero) {
  KeyValueStore& store = this->store();
  store.SetBool("yes", true);
  store.SetBool("no", false);
  // Any int but zero counts as true, so -3 does. The text "true" and the float 1.0f do not, as
  // neither is stored as an int.
  store.SetInt("minus", -3);
  store.SetString("text", "true");
  store.SetFloat("real", 1.0f);
  this->CheckLiveAndReopened([](KeyValueStore& s) {
    EXPECT_TRUE(s.GetBool("yes"));
    EXPECT_EQ(s.GetInt("yes"), 1);
    EXPECT_FALSE(s.GetBool("no"));
    EXPECT_TRUE(s.HasKey("no"));
    EXPECT_EQ(s.GetInt("no"), 0);
    EXPECT_TRUE(s.GetBool("minus"));
    EXPECT_FALSE(s.GetBool("text"));
    EXPECT_FALSE(s.GetBool("real"));
  });
}

// Follows writes through nested and consecutive batches. Key "a" is written in the outer batch and
// deleted in the inner one, and "b" must outlive the end of the inner batch. In the second batch
// DeleteAll removes "b", "c" and "d", so only "e", written after it, and "f", written outside any
// batch, remain.
TYPED_TEST(KeyValueStoreTest, NestedBatchesKeepEveryWrite) {
  KeyValueStore& store = this->store();
  {
    KeyValueStore::Batch outer(store);
    store.SetInt("a", 1);
    {
      KeyValueStore::Batch inner(store);
      store.SetInt("b", 2);
      store.DeleteKey("a");
    }
    // Reads inside a batch see its own writes.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.SetString("c", "three");
  }
  {
    KeyValueStore::Batch again(store);
    store.SetInt("d", 4);
    store.DeleteAll();
    store.SetFloat("e", 5.0f);
  }
  store.SetInt("f", 6);
  this->CheckLiveAndReopened([](KeyValueStore& s) {
    for (const char* gone : {"a", "b", "c", "d"}) EXPECT_FALSE(s.HasKey(gone)) << gone;
    EXPECT_EQ(s.GetFloat("e"), 5.0f);
    EXPECT_EQ(s.GetInt("f"), 6);
  });
}

TEST(MemoryKeyValueStoreTest, BatchDepthNests) {
  MemoryKeyValueStore store;
  EXPECT_FALSE(store.inBatch());
  {
    KeyValueStore::Batch outer(store);
    { KeyValueStore::Batch inner(store); }
    // The inner batch has already ended here, and its end must not close the outer one.
    EXPECT_TRUE(store.inBatch());
  }
  EXPECT_FALSE(store.inBatch());
}

// Once the keys exist, reading them, missing them and overwriting them must not touch the heap.
// The sum proves that the measured calls also returned the right values.
TEST(MemoryKeyValueStoreTest, ReadsAndOverwritesDoNotAllocate) {
  MemoryKeyValueStore store;
  // Keys longer than any small-string buffer, so copying one into a std::string would allocate.
  const std::string intKey = "statistics.total_runs_finished";
  const std::string floatKey = "settings.music_volume_percent";
  const std::string stringKey = "profile.selected_character_name";
  const std::string missingKey = "profile.this_key_was_never_written";
  store.SetInt(intKey, 1);
  store.SetFloat(floatKey, 0.5f);
  store.SetString(stringKey, "islander");  // fits the small-string buffer when read back

  int sum = 0;
  gAllocations = 0;
  // Counting starts only now, after the keys and their first values were allocated.
  gCountAllocations = true;
  for (int i = 0; i < 100; ++i) {
    sum += store.GetInt(intKey) + store.GetInt(missingKey);
    sum += static_cast<int>(store.GetFloat(floatKey) * 2.0f);
    sum += static_cast<int>(store.GetString(stringKey).size() + store.GetString(missingKey).size());
    sum += store.HasKey(stringKey) + store.HasKey(missingKey) + store.GetBool(intKey);
    store.SetInt(intKey, 1);
    store.SetFloat(floatKey, 0.5f);
    // Both texts have 8 characters and differ, so each call really changes the value, while the
    // size read in the next round stays 8.
    store.SetString(stringKey, "castaway");
    store.SetString(stringKey, "islander");
  }
  // Counting stops before the expectations, which may allocate for their own messages.
  gCountAllocations = false;
  EXPECT_EQ(gAllocations.load(), 0);
  // Each round adds 1 for the int, 1 for 0.5f * 2, 8 for the length of "islander" and 2 for HasKey
  // and GetBool; the missing key adds 0 each time. That is 12 a round and 1200 in all.
  EXPECT_EQ(sum, 100 * (1 + 1 + 8 + 2));
}
}  // namespace
