// What the store fuzz targets rely on: edits decode to what was encoded and reach the file with
// their own storage class, the key recorder passes everything through and notes every name,
// and the edits' base store holds a run saved mid-play.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "fuzz/KeyRecordingStore.h"
#include "fuzz/SavedRunBase.h"
#include "fuzz/StoreEdits.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "support/TempDir.h"

namespace {
using Op = StoreEdit::Op;

// Order counts: a key byte in the encoded edits picks a name by its position here.
const std::vector<std::string> kNames = {"playingdata_dayCnt", "user_wincnt", "user_keycnt"};

// One edit of every kind, known names and names of their own, values at their extremes.
const std::vector<StoreEdit> kEdits = {
    {Op::Int, "playingdata_dayCnt", std::numeric_limits<int64_t>::min()},
    {Op::Int, "a name of its own", std::numeric_limits<int64_t>::max()},
    {Op::Real, "user_wincnt", 0, -1.5e300},
    {Op::Text, "user_keycnt", 0, 0, std::string("3\0x", 3)},
    {Op::Blob, "", 0, 0, std::string("\xff\x00\x01", 3)},
    {Op::Null, "user_wincnt"},
    {Op::Delete, "playingdata_dayCnt"},
};

// The size check returns before the loop could index past the end of a shorter result. Reals are
// compared exactly, since encoding must not round them.
void ExpectSameEdits(const std::vector<StoreEdit>& got, const std::vector<StoreEdit>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("edit " + std::to_string(i));
    EXPECT_EQ(got[i].op, want[i].op);
    EXPECT_EQ(got[i].key, want[i].key);
    EXPECT_EQ(got[i].integer, want[i].integer);
    EXPECT_EQ(got[i].real, want[i].real);
    EXPECT_EQ(got[i].bytes, want[i].bytes);
  }
}

TEST(StoreEdits, DecodeWhatWasEncodedAndDropACutEdit) {
  const std::string bytes = EncodeStoreEdits(kEdits, kNames);
  ExpectSameEdits(DecodeStoreEdits(bytes, kNames), kEdits);

  const std::vector<StoreEdit> allButLast(kEdits.begin(), kEdits.end() - 1);
  // Encoded edits simply follow one another, so two encodings can be joined. An Int edit under a
  // known name takes ten bytes, as the next test lays it out; five of them end inside the value,
  // and that edit must vanish without harming those before it.
  const std::string cut =
      EncodeStoreEdits(allButLast, kNames) + EncodeStoreEdits({kEdits[0]}, kNames).substr(0, 5);
  ExpectSameEdits(DecodeStoreEdits(cut, kNames), allButLast);
}

TEST(StoreEdits, AKeyByteNamesAKnownKeyCountedRound) {
  // op 0 (int), key byte 4: the (4 % 3)-th name, then eight bytes of value.
  const std::string bytes("\x00\x04\x2a\x00\x00\x00\x00\x00\x00\x00", 10);
  // 4 % 3 is 1, the second name. The value's lowest byte comes first, so 2a followed by seven
  // zeros reads as 42. The explicit length of 10 above keeps the zero bytes in the string.
  const std::vector<StoreEdit> edits = DecodeStoreEdits(bytes, kNames);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].key, "user_wincnt");
  EXPECT_EQ(edits[0].integer, 42);
}

TEST(StoreEdits, ReachTheFileWithTheirOwnStorageClass) {
  TempDir dir;
  {
    // The inner block destroys the store before the file is edited and opened directly through
    // SQLite.
    ProfileStore store(dir.path());
    store.SetInt("playingdata_dayCnt", 4);
    store.SetInt("user_wincnt", 1);
  }
  const std::filesystem::path file = dir.path() / ProfileStore::kFileName;
  std::string error;
  // The edits cover an overwrite (1 becomes the smallest integer), a removal of the day count and
  // four new keys, one of them empty. Two rows and six edits thus leave five rows.
  ASSERT_TRUE(ApplyStoreEdits(file,
                              {{Op::Int, "user_wincnt", std::numeric_limits<int64_t>::min()},
                               {Op::Real, "real", 0, -1.5e300},
                               {Op::Text, "text", 0, 0, "3"},
                               {Op::Blob, "", 0, 0, std::string("\xff\x00\x01", 3)},
                               {Op::Null, "null"},
                               {Op::Delete, "playingdata_dayCnt"}},
                              error))
      << error;

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // typeof gives the storage class of each value and quote its SQL literal, so the text '3' cannot
  // pass for the integer 3. The ordering makes the rows comparable as a list, with the empty key
  // first.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value), quote(value) FROM kv ORDER BY key",
                               -1, &stmt, nullptr),
            SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    // No column here yields a null pointer: for a NULL value, typeof returns the text "null" and
    // quote the text "NULL". The empty key is why its row begins with a space.
    for (int column = 0; column < 3; ++column)
      row += (column ? " " : "") +
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      " blob X'FF0001'",
                      "null null NULL",
                      "real real -1.5e+300",
                      "text text '3'",
                      "user_wincnt integer -9223372036854775808",
                  }));
}

TEST(StoreEdits, AFileThatIsNoStoreIsRefused) {
  TempDir dir;
  std::string error;
  // The folder is empty, so there is no store to edit. Refusal means a false return together with
  // a message.
  EXPECT_FALSE(ApplyStoreEdits(dir.path() / "missing.sqlite", kEdits, error));
  EXPECT_FALSE(error.empty());
}

TEST(KeyRecordingStore, PassesEverythingThroughAndNotesEveryName) {
  MemoryKeyValueStore inner;
  KeyRecordingStore recorder(inner);
  {
    // A batch opened on the recorder has to open one on the inner store, and leaving the block has
    // to close it there.
    KeyValueStore::Batch batch(recorder);
    EXPECT_TRUE(inner.inBatch());
    recorder.SetInt("written", 3);
    recorder.SetString("text", "a");
  }
  EXPECT_FALSE(inner.inBatch());
  EXPECT_EQ(recorder.GetInt("written"), 3);
  EXPECT_EQ(inner.GetString("text"), "a");
  // Reading an absent key gives the default and is still noted.
  EXPECT_EQ(recorder.GetFloat("only read"), 0.0f);
  recorder.DeleteKey("text");
  EXPECT_FALSE(inner.HasKey("text"));
  // "text" stays in the list after its deletion: the recorder collects names used, not keys that
  // exist. The set keeps them sorted.
  EXPECT_EQ(recorder.keys(), (std::set<std::string, std::less<>>{"only read", "text", "written"}));
}

TEST(SavedRunBase, HoldsARunSavedMidPlayAndTheNamesItsStartUpUses) {
  const SavedRunBase& base = SavedRunBase::Get();
  TempDir dir;
  {
    // Binary mode writes the saved database byte for byte, and the block closes the stream before
    // ProfileStore opens the file.
    std::ofstream out(dir.path() / ProfileStore::kFileName, std::ios::binary);
    out << base.file;
  }
  ProfileStore store(dir.path());
  PlayingDataSaveManager saved(store);
  // Init comes first, since isPlaying is read after it and the run is loaded only once that flag
  // holds.
  saved.Init();
  ASSERT_TRUE(saved.isPlaying);
  const SavedRun run = saved.Load();
  // At least one dead character is needed for the dielist_0 name checked below to be in use.
  EXPECT_GE(run.dieCharacterList.size(), 1u);
  EXPECT_GT(run.dayCnt, 0);

  // binary_search finds these names only if keyNames is sorted, so the check covers the order as
  // well as the content.
  for (const std::string& key :
       {std::string("user_wincnt"), std::string("playingdata_characterdata_dieNum"),
        std::string("playingdata_characterdata_dielist_0"), std::string("user_isshowrealending"),
        std::string(PlayingDataSaveManager::kIsPlayingKey)})
    EXPECT_TRUE(std::binary_search(base.keyNames.begin(), base.keyNames.end(), key)) << key;
}
}  // namespace
