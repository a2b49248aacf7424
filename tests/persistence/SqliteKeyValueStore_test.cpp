// What only the SQLite store does: the file's settings, batches as transactions, damaged
// files, failing writes, the two named stores and a writer killed mid-batch.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/Log.h"
#include "persistence/DataFolderLock.h"
#include "persistence/PlainPrefs.h"
#include "persistence/ProfileStore.h"
#include "persistence/SqliteKeyValueStore.h"
#include "support/ChildProcess.h"
#include "support/FaultVfs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(rng() & 0xff);
  return bytes;
}

std::vector<fs::path> CorruptCopies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.find(".corrupt-") != std::string::npos && !companion) found.push_back(entry.path());
  }
  return found;
}

// One answer from a pragma or query on a connection.
std::string Ask(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string answer = "<error>";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  return answer;
}

// A second, independent connection to the same file.
class RawConnection {
 public:
  explicit RawConnection(const fs::path& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  }
  ~RawConnection() { sqlite3_close_v2(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  std::string Ask(const char* sql) { return ::Ask(db_, sql); }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
 protected:
  fs::path DbPath() const { return dir_.path() / "kv.sqlite"; }
  TempDir dir_;
};

TEST_F(SqliteStoreTest, OpensInWalModeWithNormalSync) {
  SqliteKeyValueStore store(DbPath());
  ASSERT_TRUE(store.ok()) << store.lastError();
  // synchronous is per connection, so it is asked of the store's own.
  EXPECT_EQ(Ask(store.nativeHandle(), "PRAGMA synchronous"), "1");
  EXPECT_EQ(Ask(store.nativeHandle(), "PRAGMA journal_mode"), "wal");
  // SQLite's own folding after a commit would wait on the disk: the store's thread folds.
  EXPECT_EQ(Ask(store.nativeHandle(), "PRAGMA wal_autocheckpoint"), "0");
  store.SetInt("x", 1);
  RawConnection other(DbPath());
  EXPECT_EQ(other.Ask("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStoreTest, CreatesMissingParentFolders) {
  const fs::path path = dir_.path() / "a" / "b" / "c" / "kv.sqlite";
  {
    SqliteKeyValueStore store(path);
    ASSERT_TRUE(store.ok()) << store.lastError();
    store.SetString("where", "deep");
  }
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(SqliteKeyValueStore(path).GetString("where"), "deep");
}

TEST_F(SqliteStoreTest, OnlyTheOutermostBatchCommits) {
  SqliteKeyValueStore store(DbPath());
  store.SetInt("before", 1);
  RawConnection reader(DbPath());
  {
    KeyValueStore::Batch outer(store);
    store.SetInt("outer", 2);
    {
      KeyValueStore::Batch inner(store);
      store.SetInt("inner", 3);
    }
    EXPECT_EQ(reader.Ask("SELECT count(*) FROM kv"), "1");
  }
  EXPECT_EQ(reader.Ask("SELECT count(*) FROM kv"), "3");
  EXPECT_TRUE(store.ok());
}

// Exposes the batch hooks so a batch can be left open when the store goes away.
class OpenBatchStore : public SqliteKeyValueStore {
 public:
  using SqliteKeyValueStore::BeginBatch;
  using SqliteKeyValueStore::SqliteKeyValueStore;
};

TEST_F(SqliteStoreTest, BatchLeftOpenAtCloseIsRolledBack) {
  LogCapture log;
  {
    OpenBatchStore store(DbPath());
    store.SetInt("kept", 1);
    store.BeginBatch();
    store.SetInt("kept", 2);
    store.SetInt("lost", 3);
  }
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("batch"), std::string::npos) << log.errors[0];
  SqliteKeyValueStore reopened(DbPath());
  EXPECT_EQ(reopened.GetInt("kept"), 1);
  EXPECT_FALSE(reopened.HasKey("lost"));
}

// A real store file of several pages, closed cleanly (no WAL left beside it).
std::string MakeRealDatabase(const fs::path& path) {
  {
    SqliteKeyValueStore store(path);
    KeyValueStore::Batch batch(store);
    for (int i = 0; i < 400; ++i) {
      store.SetString("card_" + std::to_string(i),
                      std::string(120, static_cast<char>('a' + i % 26)));
    }
  }
  EXPECT_FALSE(fs::exists(path.string() + "-wal"));
  return ReadFile(path);
}

struct Damage {
  const char* name;
  // Writes the damaged file at the path; returns a key the old file held, if any.
  void (*make)(const fs::path& path);
};

const Damage kDamages[] = {
    {"Garbage", [](const fs::path& p) { WriteFile(p, RandomBytes(20000, 7)); }},
    {"ShortText", [](const fs::path& p) { WriteFile(p, "this is not a database\n"); }},
    {"SmashedHeader",
     [](const fs::path& p) {
       std::string bytes = MakeRealDatabase(p);
       bytes.replace(0, 16, RandomBytes(16, 11));
       WriteFile(p, bytes);
     }},
    {"Truncated",
     [](const fs::path& p) {
       const std::string bytes = MakeRealDatabase(p);
       WriteFile(p, std::string_view(bytes).substr(0, bytes.size() / 2));
     }},
    {"PagesOverwritten",
     [](const fs::path& p) {
       std::string bytes = MakeRealDatabase(p);
       bytes.replace(3 * 4096, 2 * 4096, RandomBytes(2 * 4096, 13));
       WriteFile(p, bytes);
     }},
};

class DamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
  GetParam().make(DbPath());
  const std::string damaged = ReadFile(DbPath());
  LogCapture log;
  {
    SqliteKeyValueStore store(DbPath());
    ASSERT_TRUE(store.ok()) << store.lastError();
    EXPECT_FALSE(store.HasKey("card_1"));

    const fs::path copy = store.corruptCopyPath();
    EXPECT_EQ(copy.parent_path(), dir_.path());
    EXPECT_TRUE(std::regex_match(copy.filename().string(),
                                 std::regex(R"(kv\.sqlite\.corrupt-\d{8}-\d{6})")))
        << copy;
    EXPECT_EQ(ReadFile(copy), damaged) << "the damaged copy must be kept as found";

    ASSERT_EQ(log.warnings.size(), 1u);
    const std::string& line = log.warnings[0];
    EXPECT_NE(line.find("corrupt"), std::string::npos) << line;
    EXPECT_NE(line.find(copy.string()), std::string::npos) << line;
    EXPECT_NE(line.find("fresh"), std::string::npos) << line;
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];

    store.SetString("after", "works");
  }
  SqliteKeyValueStore reopened(DbPath());
  EXPECT_EQ(reopened.GetString("after"), "works");
  EXPECT_TRUE(reopened.corruptCopyPath().empty());
  EXPECT_EQ(CorruptCopies(dir_.path()).size(), 1u);
  EXPECT_EQ(log.warnings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SqliteStoreTest, UncheckpointedJournalMovesWithTheDamagedFile) {
  // The files a crash leaves: a database and a WAL holding writes not yet copied into it.
  const fs::path crashed = dir_.path() / "crashed.sqlite";
  MakeRealDatabase(crashed);
  const fs::path wal = crashed.string() + "-wal";
  {
    SqliteKeyValueStore writer(crashed);
    writer.SetString("card_399", "in the journal only");
    fs::copy_file(crashed, DbPath());
    fs::copy_file(wal, DbPath().string() + "-wal");
  }
  std::string damaged = ReadFile(DbPath());
  damaged.replace(2 * 4096, 4096, RandomBytes(4096, 5));
  WriteFile(DbPath(), damaged);
  const std::string journal = ReadFile(DbPath().string() + "-wal");
  ASSERT_FALSE(journal.empty());

  LogCapture log;
  SqliteKeyValueStore store(DbPath());
  ASSERT_TRUE(store.ok()) << store.lastError();
  ASSERT_EQ(log.warnings.size(), 1u);
  const std::string copy = store.corruptCopyPath().string();
  // Closing the damaged connection must neither copy the journal into the file nor drop it.
  EXPECT_TRUE(ReadFile(copy) == damaged) << "the damaged file was written to";
  EXPECT_TRUE(ReadFile(copy + "-wal") == journal) << "the journal was not kept";
  EXPECT_FALSE(store.HasKey("card_399"));
  store.SetInt("fresh", 1);
  EXPECT_EQ(store.GetInt("fresh"), 1);
}

std::string UtcStampAt(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

TEST_F(SqliteStoreTest, EarlierCorruptCopiesAreNeverOverwritten) {
  // Copies already holding the names of this second and the next two, so the store must count.
  std::vector<fs::path> decoys;
  const std::time_t now = std::time(nullptr);
  for (int s = 0; s < 3; ++s) {
    decoys.push_back(DbPath().string() + ".corrupt-" + UtcStampAt(now + s));
    WriteFile(decoys.back(), "decoy " + std::to_string(s));
  }
  LogCapture log;
  std::vector<fs::path> copies;
  for (unsigned round = 0; round < 2; ++round) {
    const std::string garbage = RandomBytes(5000, 100 + round);
    WriteFile(DbPath(), garbage);
    SqliteKeyValueStore store(DbPath());
    ASSERT_TRUE(store.ok()) << store.lastError();
    copies.push_back(store.corruptCopyPath());
    EXPECT_EQ(ReadFile(copies.back()), garbage);
  }
  EXPECT_NE(copies[0], copies[1]);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(ReadFile(decoys[s]), "decoy " + std::to_string(s));
    for (const fs::path& copy : copies) EXPECT_NE(copy, decoys[s]);
  }
  EXPECT_EQ(CorruptCopies(dir_.path()).size(), 5u);
}

// A store that cannot be made plays on in memory: every value is there for this process,
// nothing is written anywhere, one line says so, and nothing in the way is touched.
TEST_F(SqliteStoreTest, AStoreThatCannotBeMadeIsHeldInMemory) {
  WriteFile(dir_.path() / "blocker", "a file where a folder should be");
  LogCapture log;
  {
    SqliteKeyValueStore store(dir_.path() / "blocker" / "kv.sqlite");
    EXPECT_EQ(store.health(), SqliteKeyValueStore::Health::Unsaved);
    EXPECT_FALSE(store.saves());
    EXPECT_NE(store.healthReason().find("cannot create"), std::string::npos)
        << store.healthReason();
    EXPECT_FALSE(store.HasKey("k"));
    store.SetInt("gold_key", 5);
    {
      KeyValueStore::Batch batch(store);
      store.SetString("s", "v");
      store.DeleteKey("gold_key");
    }
    EXPECT_EQ(store.GetString("s"), "v");
    EXPECT_FALSE(store.HasKey("gold_key"));
    store.Checkpoint();
  }
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("cannot be saved"), std::string::npos) << log.errors[0];
  EXPECT_TRUE(log.warnings.empty()) << "must not be taken for a corrupt file";
  EXPECT_EQ(ReadFile(dir_.path() / "blocker"), "a file where a folder should be");
  EXPECT_TRUE(CorruptCopies(dir_.path()).empty());
}

TEST_F(SqliteStoreTest, FullDiskIsLoggedAndDropsTheWholeBatch) {
  LogCapture log;
  const std::string huge(200000, 'z');
  {
    SqliteKeyValueStore store(DbPath());
    for (int i = 0; i < 20; ++i) store.SetInt("before_" + std::to_string(i), i);
    // The file may not grow past its current size on this connection: a full disk.
    const std::string pages = Ask(store.nativeHandle(), "PRAGMA page_count");
    ASSERT_EQ(Ask(store.nativeHandle(), ("PRAGMA max_page_count=" + pages).c_str()), pages);

    store.SetString("huge", huge);
    EXPECT_FALSE(store.ok());
    EXPECT_NE(store.lastError().find("full"), std::string::npos) << store.lastError();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("'huge'"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(store.lastError()), std::string::npos) << log.errors[0];
    EXPECT_EQ(store.GetString("huge"), "");
    EXPECT_EQ(store.GetInt("before_7"), 7);
    EXPECT_TRUE(store.ok());

    {
      KeyValueStore::Batch batch(store);
      store.SetInt("batch_first", 1);
      store.DeleteKey("before_3");
      store.SetString("batch_huge", huge);
      store.SetInt("batch_last", 2);
      EXPECT_FALSE(store.ok());
    }
    EXPECT_EQ(log.errors.size(), 2u);
    for (const char* key : {"batch_first", "batch_huge", "batch_last"}) {
      EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(store.GetInt("before_3"), 3);

    store.SetInt("after", 3);
    EXPECT_TRUE(store.ok()) << store.lastError();
    {
      KeyValueStore::Batch batch(store);
      store.SetInt("next_batch", 4);
    }
    EXPECT_TRUE(store.ok()) << store.lastError();
  }
  SqliteKeyValueStore reopened(DbPath());
  EXPECT_EQ(reopened.GetInt("before_3"), 3);
  EXPECT_EQ(reopened.GetInt("after"), 3);
  EXPECT_EQ(reopened.GetInt("next_batch"), 4);
  for (const char* key : {"huge", "batch_first", "batch_huge", "batch_last"}) {
    EXPECT_FALSE(reopened.HasKey(key)) << key;
  }
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(SqliteStoreTest, BatchThatCannotStartIsDroppedRatherThanSplit) {
  SqliteKeyValueStore store(DbPath());
  store.SetInt("a", 0);
  sqlite3_busy_timeout(store.nativeHandle(), 0);  // fail at once instead of waiting
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  {
    KeyValueStore::Batch batch(store);
    // The other writer lets go after the batch failed to start: the writes must not land
    // one by one now that they could.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_FALSE(store.ok());
  }
  sqlite3_close(other);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("batch"), std::string::npos) << log.errors[0];
  EXPECT_EQ(store.GetInt("a"), 0);
  EXPECT_FALSE(store.HasKey("b"));
  {
    KeyValueStore::Batch batch(store);
    store.SetInt("b", 3);
  }
  EXPECT_EQ(store.GetInt("b"), 3);
}

TEST_F(SqliteStoreTest, ProfileAndPrefsAreSeparateFiles) {
  const fs::path dataDir = dir_.path() / "data";
  {
    ProfileStore profile(dataDir);
    PlainPrefs prefs(dataDir);
    ASSERT_TRUE(profile.ok() && prefs.ok());
    EXPECT_EQ(profile.path(), dataDir / "profile.sqlite");
    EXPECT_EQ(prefs.path(), dataDir / "prefs.sqlite");
    profile.SetInt("volume", 1);
    prefs.SetInt("volume", 2);
    prefs.SetString("language", "ko");
    profile.DeleteAll();
    profile.SetInt("runs", 9);
  }
  ProfileStore profile(dataDir);
  PlainPrefs prefs(dataDir);
  EXPECT_FALSE(profile.HasKey("volume"));
  EXPECT_EQ(profile.GetInt("runs"), 9);
  EXPECT_EQ(prefs.GetInt("volume"), 2);
  EXPECT_EQ(prefs.GetString("language"), "ko");
  EXPECT_FALSE(prefs.HasKey("runs"));
}

// --- a writer killed at random instants ------------------------------------------------

// The keys StoreCrashChild.cpp writes in batch k.
void ExpectBatch(KeyValueStore& store, int k) {
  EXPECT_EQ(store.GetInt("n"), k);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(store.GetInt("a_" + std::to_string(i)), k * 31 + i) << "a_" << i;
  }
  EXPECT_EQ(store.GetString("s"), "run-" + std::to_string(k));
  EXPECT_EQ(store.GetFloat("f"), static_cast<float>(k) * 0.5f);
  EXPECT_EQ(store.GetBool("odd"), k % 2 == 1);
  EXPECT_EQ(store.GetInt("neg"), -k);
}

void ExpectNothingWritten(KeyValueStore& store) {
  for (const char* key : {"n", "a_0", "a_24", "s", "f", "odd", "neg"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
}

TEST_F(SqliteStoreTest, KilledWriterLeavesOnlyWholeDurableBatches) {
  constexpr unsigned kSeed = 20240611;
  constexpr int kRuns = 30;
  RecordProperty("seed", static_cast<int>(kSeed));
  std::mt19937 rng(kSeed);
  std::uniform_int_distribution<int> delayMs(0, 40);
  const fs::path db = DbPath();
  LogCapture log;
  int stored = 0;  // the batch the file held after the previous kill

  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run) + ", stored batch " + std::to_string(stored));
    ChildProcess child = SpawnChild(STORE_CRASH_CHILD, {db.string()});
    ASSERT_GT(child.pid, 0) << "cannot start " << STORE_CRASH_CHILD;
    // Odd runs wait for a finished batch first, so kills land amid the writing as well as
    // during start-up and opening.
    const bool waitForFirst = run % 2 == 1;
    const KilledChild killed = KillAfter(child, delayMs(rng), waitForFirst);
    if (waitForFirst) {
      EXPECT_TRUE(killed.sawFirstLine) << "child printed nothing";
    }
    const std::string& output = killed.output;
    ASSERT_TRUE(killed.killedBySignal)
        << "the child ended by itself, status " << killed.status << ", output: " << output;

    // The child carries on from the stored batch, one number per finished batch.
    const std::vector<int> printed = PrintedNumbers(output);
    for (std::size_t i = 0; i < printed.size(); ++i) {
      ASSERT_EQ(printed[i], stored + 1 + static_cast<int>(i)) << "output: " << output;
    }
    const int lastPrinted = printed.empty() ? stored : printed.back();

    SqliteKeyValueStore store(db);
    ASSERT_TRUE(store.ok()) << store.lastError();
    if (!store.corruptCopyPath().empty()) {
      // Killed between making the file and its first commit: an empty file, moved aside (it
      // holds nothing). Only the very first batch can be lost so.
      ASSERT_EQ(stored, 0) << "a file that held batches was moved aside";
      ASSERT_EQ(lastPrinted, 0);
      ASSERT_EQ(fs::file_size(store.corruptCopyPath()), 0u);
      fs::remove(store.corruptCopyPath());
      std::erase_if(log.warnings, [](const std::string& line) {
        return line.find("an empty file") != std::string::npos;
      });
    }
    if (!store.HasKey("n")) {
      ASSERT_EQ(lastPrinted, 0) << "a batch that was reported finished is gone";
      ExpectNothingWritten(store);
      continue;
    }
    const int k = store.GetInt("n");
    // Every finished batch survives; at most one more committed before its number was printed.
    ASSERT_GE(k, lastPrinted);
    ASSERT_LE(k, lastPrinted + 1);
    ExpectBatch(store, k);
    if (HasFailure()) return;
    stored = k;
  }
  EXPECT_GE(stored, kRuns / 2);
  EXPECT_TRUE(log.warnings.empty() && log.errors.empty())
      << (log.warnings.empty() ? log.errors[0] : log.warnings[0]);
  EXPECT_TRUE(CorruptCopies(dir_.path()).empty());
}
}  // namespace

// --- injected I/O faults ---------------------------------------------------------------

// A failure that passes (the shared memory cannot grow once while the store opens) is tried
// again: the store opens as usual with everything it held.
TEST_F(SqliteStoreTest, AFailureThatPassesAtOpenIsTriedAgain) {
  {
    SqliteKeyValueStore store(DbPath());
    store.SetInt("wins", 3);
  }
  for (int code : {SQLITE_IOERR_SHMSIZE, SQLITE_IOERR_SHMMAP, SQLITE_BUSY}) {
    SCOPED_TRACE(code);
    FaultVfs vfs;
    vfs.Arm(FaultVfs::Op::ShmMap, 1, code);
    LogCapture log;
    SqliteKeyValueStore store(DbPath());
    EXPECT_EQ(vfs.failures(), 1);
    EXPECT_EQ(store.health(), SqliteKeyValueStore::Health::Saved) << store.healthReason();
    EXPECT_EQ(store.GetInt("wins"), 3);
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
    EXPECT_TRUE(CorruptCopies(dir_.path()).empty());
  }
}

// The commit of an answer waits on no sync of the disk, while a kill right after it still
// finds it (StoreCrashChild above); the store's thread syncs and folds.
TEST_F(SqliteStoreTest, ACommitWaitsOnNoSync) {
  FaultVfs vfs;  // counts the syncs of the connections opened while it lives
  SqliteKeyValueStore store(DbPath());
  store.SetInt("n", 0);  // the journal is made and its header synced
  vfs.Arm(FaultVfs::Op::Sync, 1000000, SQLITE_IOERR_FSYNC);
  for (int k = 1; k <= 20; ++k) {
    KeyValueStore::Batch batch(store);
    store.SetInt("n", k);
    store.SetString("s", std::string(300, static_cast<char>('a' + k)));
    ASSERT_TRUE(batch.End());
    store.SetInt("single", k);
  }
  EXPECT_EQ(vfs.calls(), 0);
  store.Checkpoint();
  store.Settle();
  EXPECT_GT(vfs.calls(), 0) << "the fold syncs the journal and the file";
  // The journal starts afresh after the fold, and its header is synced then: not by a commit.
  vfs.Arm(FaultVfs::Op::Sync, 1000000, SQLITE_IOERR_FSYNC);
  for (int k = 21; k <= 25; ++k) store.SetInt("n", k);
  EXPECT_EQ(vfs.calls(), 0);
  EXPECT_EQ(SqliteKeyValueStore(DbPath()).GetInt("n"), 25);
}

// The files as a lost journal would leave them: the database file alone.
int FileAloneHolds(const fs::path& db, const fs::path& copy, const char* key) {
  fs::copy_file(db, copy, fs::copy_options::overwrite_existing);
  return SqliteKeyValueStore(copy).GetInt(key);
}

TEST_F(SqliteStoreTest, ACheckpointFoldsTheJournalIntoTheFile) {
  const fs::path alone = dir_.path() / "alone.sqlite";
  SqliteKeyValueStore store(DbPath());
  for (int k = 1; k <= 30; ++k) store.SetInt("n", k);
  store.Settle();
  EXPECT_EQ(FileAloneHolds(DbPath(), alone, "n"), 0) << "folded before it was asked";
  store.Checkpoint();
  store.Settle();
  EXPECT_EQ(FileAloneHolds(DbPath(), alone, "n"), 30);
  // Commits go on while and after the journal is folded.
  for (int k = 31; k <= 40; ++k) store.SetInt("n", k);
  EXPECT_EQ(store.GetInt("n"), 40);
  store.Checkpoint();
  store.Settle();
  EXPECT_EQ(FileAloneHolds(DbPath(), alone, "n"), 40);
}

// Without a checkpoint (a long run, never leaving the window) the journal is folded once it is
// as long as SQLite would let it grow.
TEST_F(SqliteStoreTest, ALongJournalIsFoldedUnasked) {
  const fs::path alone = dir_.path() / "alone.sqlite";
  SqliteKeyValueStore store(DbPath());
  for (int k = 1; k <= 1200; ++k) store.SetInt("n", k);  // a page of the journal each
  store.Settle();
  EXPECT_GE(FileAloneHolds(DbPath(), alone, "n"), 900);
}

// A commit whose sync fails may still be in the file: what the batch reports must be what the
// store reads from then on and what the next start finds, whichever call fails and how. The
// syncs come when the journal starts again and when it is folded (every other batch here).
TEST_F(SqliteStoreTest, AFailedCommitReportsWhatTheFileHolds) {
  struct Fault {
    FaultVfs::Op op;
    const char* suffix;
    int code;
  } faults[] = {
      {FaultVfs::Op::Sync, "-wal", SQLITE_IOERR_FSYNC},
      {FaultVfs::Op::Write, "-wal", SQLITE_IOERR_WRITE},
      {FaultVfs::Op::Write, "-wal", SQLITE_FULL},
      {FaultVfs::Op::Sync, "", SQLITE_IOERR_FSYNC},
  };
  int kept = 0, dropped = 0;
  for (const Fault& f : faults) {
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE("op " + std::to_string(static_cast<int>(f.op)) + " code " +
                   std::to_string(f.code) + " n " + std::to_string(n));
      const fs::path db = dir_.path() / ("fault-" + std::to_string(kept + dropped) + ".sqlite");
      const fs::path killed =
          dir_.path() / ("killed-" + std::to_string(kept + dropped) + ".sqlite");
      LogCapture log;
      bool reported = false;
      int k = 0;  // the batch the fault struck
      {
        FaultVfs vfs;
        SqliteKeyValueStore store(db);
        store.SetInt("n", 0);
        vfs.Arm(f.op, n, f.code, f.suffix);
        while (vfs.failures() == 0 && k < 40) {
          ++k;
          KeyValueStore::Batch batch(store);
          store.SetInt("n", k);
          store.SetString("s", std::string(300, static_cast<char>('a' + k % 26)));
          reported = batch.End();
          if (k % 2 == 0) {
            store.Checkpoint();
            store.Settle();
          }
        }
        ASSERT_EQ(vfs.failures(), 1) << "the fault never struck";
        vfs.Disarm();
        EXPECT_EQ(store.GetInt("n"), reported ? k : k - 1) << "as the store reads it";
        EXPECT_FALSE(log.errors.empty() && log.warnings.empty()) << "the failure went untold";
        // The files as a kill at this moment would leave them.
        for (const char* part : {"", "-wal"}) {
          std::error_code ec;
          fs::copy_file(db.string() + part, killed.string() + part, ec);
        }
      }
      EXPECT_EQ(SqliteKeyValueStore(killed).GetInt("n"), reported ? k : k - 1)
          << "after a kill and a restart";
      EXPECT_EQ(SqliteKeyValueStore(db).GetInt("n"), reported ? k : k - 1) << "after a restart";
      (reported ? kept : dropped)++;
    }
  }
  RecordProperty("kept", kept);
  RecordProperty("dropped", dropped);
  std::printf("failed commits: %d found kept, %d dropped\n", kept, dropped);
}

TEST_F(SqliteStoreTest, OneGamePerDataFolder) {
  const fs::path data = dir_.path() / "data";
  {
    const DataFolderLock first(data);
    EXPECT_EQ(first.state(), DataFolderLock::State::Held) << first.error();
    const DataFolderLock second(data);
    EXPECT_EQ(second.state(), DataFolderLock::State::Taken);
    EXPECT_NE(second.error().find("already running"), std::string::npos) << second.error();
    EXPECT_NE(second.error().find(data.string()), std::string::npos) << second.error();
  }
  EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::Held) << "the lock went with it";
  WriteFile(dir_.path() / "file", "a file where the folder should be");
  EXPECT_EQ(DataFolderLock(dir_.path() / "file").state(), DataFolderLock::State::Unavailable);
}
