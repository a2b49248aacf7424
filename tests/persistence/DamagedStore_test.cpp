// The profile store as players' machines leave it: cut short, bits flipped, journals lost,
// something else in its place, read-only, another schema, values of other types or out of
// range. Every case opens the store and loads the profile and the saved run as the game does
// and must end in one of: read as it is, repaired with a log line, moved aside for a fresh
// profile (the store says so, for a notice), or read-only (the store says so). Never a crash,
// a silent empty profile, or a store that refuses the next start too.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "support/LogCapture.h"
#include "support/SavedRunPattern.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using Health = SqliteKeyValueStore::Health;

constexpr int kSavedRun = 7;  // SavedRunPattern's record kept in the fixture's store

fs::path StorePath(const fs::path& dir) {
  return dir / ProfileStore::kFileName;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// SQL straight on the file, as a tool or another version would write it.
void Sql(const fs::path& db, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql;
  sqlite3_free(error);
  sqlite3_close(raw);
}

// A damage done with SQL on the store's file.
std::function<void(const fs::path&)> WithSql(std::string sql) {
  return [sql](const fs::path& dir) { Sql(StorePath(dir), sql); };
}

// A player's profile: 3 wins, 7 keys, the tutorial seen, clue 5 found, and a run saved.
void MakeProfile(const fs::path& dir) {
  ProfileStore store(dir);
  UserDataManager profile(store, nullptr);
  profile.SumWinCnt(3);
  profile.SumKeyCnt(7);
  profile.ChangeIsShowTutorial(true, true);
  profile.ChangeClueUnlockData(5, true, true);
  PlayingDataSaveManager(store).Save(SavedRunPattern::Make(kSavedRun));
}

// What a start of the game found.
struct Start {
  Health health = Health::Saved;
  std::string reason;
  bool movedAside = false;
  int wins = 0, keys = 0;
  bool tutorial = false, clue5 = false;
  bool runSaved = false;
  std::string runMismatch;  // empty: the saved run is the fixture's, whole
  std::vector<std::string> log;
  bool newerVersion = false;

  bool IsThePlayersProfile() const { return wins == 3 && keys == 7 && tutorial && clue5; }
  bool IsFresh() const { return wins == 0 && keys == 0 && !tutorial && !clue5 && !runSaved; }
  std::string Summary() const {
    std::ostringstream out;
    out << "health " << static_cast<int>(health) << " (" << reason << ") moved " << movedAside
        << " wins " << wins << " keys " << keys << " tutorial " << tutorial << " clue5 " << clue5
        << " run " << runSaved << " [" << runMismatch << "] log:";
    for (const std::string& line : log) out << "\n  " << line;
    return out.str();
  }
};

// Opens the store, loads the profile and the saved run, then spends a key, as a start does.
Start StartGame(const fs::path& dir) {
  LogCapture capture;
  Start s;
  {
    ProfileStore store(dir);
    UserDataManager profile(store, nullptr);
    PlayingDataSaveManager saveMng(store);
    saveMng.Init();
    s.health = store.health();
    s.reason = store.healthReason();
    s.movedAside = !store.corruptCopyPath().empty();
    s.wins = profile.winCnt;
    s.keys = profile.keyCnt;
    s.tutorial = profile.isShowTutorial;
    s.clue5 = profile.IsClueUnlocked(5);
    s.newerVersion = profile.savedByNewerVersion();
    s.runSaved = saveMng.isPlaying;
    if (s.runSaved) s.runMismatch = SavedRunPattern::Mismatch(kSavedRun, saveMng.Load());
    profile.SumKeyCnt(-1);
  }
  for (auto* lines : {&capture.errors, &capture.warnings})
    s.log.insert(s.log.end(), lines->begin(), lines->end());
  return s;
}

bool Logged(const Start& s, const std::string& text) {
  for (const std::string& line : s.log)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Runs the start as the unprivileged user when the tests run as root (for whom no file is
// read-only), and reports what it found.
Start StartGameAsUser(const fs::path& dir) {
  if (geteuid() != 0) return StartGame(dir);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const Start s = StartGame(dir);
    std::ostringstream out;
    out << static_cast<int>(s.health) << ' ' << s.movedAside << ' ' << s.wins << ' ' << s.keys
        << ' ' << s.tutorial << ' ' << s.clue5 << ' ' << s.runSaved << ' ' << s.newerVersion << '\n'
        << s.runMismatch << '\n'
        << s.reason << '\n';
    for (const std::string& line : s.log) out << line << '\n';
    const std::string text = out.str();
    if (write(pipeFds[1], text.data(), text.size()) < 0) _exit(4);
    _exit(0);
  }
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::istringstream in(text);
  Start s;
  int health = 0;
  in >> health >> s.movedAside >> s.wins >> s.keys >> s.tutorial >> s.clue5 >> s.runSaved >>
      s.newerVersion;
  s.health = static_cast<Health>(health);
  in.ignore();
  std::getline(in, s.runMismatch);
  std::getline(in, s.reason);
  for (std::string line; std::getline(in, line);) s.log.push_back(line);
  return s;
}

enum class Outcome { AsItIs, Repaired, MovedAside, ReadOnly };

struct Case {
  const char* name;
  std::function<void(const fs::path& dir)> damage;
  Outcome outcome;
  // For AsItIs and Repaired: more to check of what the start found (null: the player's
  // profile and run, whole). For Repaired, a log line must name this text.
  std::function<void(const Start&)> check;
  const char* logged = "";
  bool asUser = false;  // read-only cases: the start runs without root's rights
};

void ExpectOutcome(const Case& c, const Start& s) {
  SCOPED_TRACE(s.Summary());
  switch (c.outcome) {
    case Outcome::AsItIs:
    case Outcome::Repaired:
      EXPECT_EQ(s.health, Health::Saved);
      if (c.check) {
        c.check(s);
      } else {
        EXPECT_TRUE(s.IsThePlayersProfile());
        EXPECT_TRUE(s.runSaved);
        EXPECT_EQ(s.runMismatch, "");
      }
      if (c.outcome == Outcome::Repaired) {
        EXPECT_TRUE(Logged(s, c.logged)) << "no line names " << c.logged;
      } else {
        EXPECT_TRUE(s.log.empty());
      }
      break;
    case Outcome::MovedAside:
      EXPECT_EQ(s.health, Health::Fresh);
      EXPECT_TRUE(s.movedAside);
      EXPECT_FALSE(s.reason.empty());
      EXPECT_TRUE(s.IsFresh());
      EXPECT_TRUE(Logged(s, "moved it to"));
      break;
    case Outcome::ReadOnly:
      EXPECT_EQ(s.health, Health::ReadOnly);
      EXPECT_FALSE(s.reason.empty());
      EXPECT_TRUE(s.IsThePlayersProfile()) << "the progress must stay on screen";
      EXPECT_TRUE(Logged(s, "cannot be saved"));
      EXPECT_EQ(s.log.size(), 1u) << "one line, not one per write";
      break;
  }
}

std::string CorruptDamage(const fs::path& dir, std::function<void(std::string&)> change) {
  std::string bytes = ReadFile(StorePath(dir));
  change(bytes);
  WriteFile(StorePath(dir), bytes);
  return bytes;
}

// The files a kill leaves while a run is being played: the profile folded into the file,
// the latest saves only in the journal.
void KilledMidRun(const fs::path& dir, const fs::path& into) {
  fs::create_directories(into);
  ProfileStore store(dir);
  UserDataManager profile(store, nullptr);  // folds the journal into the file
  PlayingDataSaveManager saveMng(store);
  saveMng.Save(SavedRunPattern::Make(kSavedRun + 1));
  saveMng.Save(SavedRunPattern::Make(kSavedRun));
  for (const char* part : {"", "-wal"}) {
    std::error_code ec;
    fs::copy_file(StorePath(dir).string() + part, StorePath(into).string() + part, ec);
  }
}

const Case kCases[] = {
    {"Untouched", [](const fs::path&) {}, Outcome::AsItIs},
    {"ZeroLength", [](const fs::path& d) { WriteFile(StorePath(d), ""); }, Outcome::MovedAside},
    {"TruncatedTo100Bytes",
     [](const fs::path& d) { CorruptDamage(d, [](std::string& b) { b.resize(100); }); },
     Outcome::MovedAside},
    {"TruncatedToHalf",
     [](const fs::path& d) { CorruptDamage(d, [](std::string& b) { b.resize(b.size() / 2); }); },
     Outcome::MovedAside},
    {"LastPageCut",
     [](const fs::path& d) { CorruptDamage(d, [](std::string& b) { b.resize(b.size() - 4096); }); },
     Outcome::MovedAside},
    {"HeaderSmashed",
     [](const fs::path& d) {
       CorruptDamage(d, [](std::string& b) { b.replace(0, 16, "not a database!!"); });
     },
     Outcome::MovedAside},
    {"OneByteMakesTwoKeysOne",  // passes a quick check, not the whole one
     [](const fs::path& d) {
       CorruptDamage(d, [](std::string& b) {
         const std::size_t at = b.find("character_11_unlock");
         ASSERT_NE(at, std::string::npos);
         b[at + 11] = '0';
       });
     },
     Outcome::MovedAside},
    {"UnknownSchemaFormat",
     [](const fs::path& d) { CorruptDamage(d, [](std::string& b) { b[47] = 9; }); },
     Outcome::MovedAside},
    {"LoneJournal",
     [](const fs::path& d) {
       const fs::path killed = d / "killed";
       KilledMidRun(d, killed);
       fs::remove(StorePath(killed));
       fs::remove(StorePath(d));
       fs::rename(StorePath(killed).string() + "-wal", StorePath(d).string() + "-wal");
     },
     Outcome::MovedAside},
    {"LoneFileAfterAKill",
     [](const fs::path& d) {
       const fs::path killed = d / "killed";
       KilledMidRun(d, killed);
       fs::remove(StorePath(d));
       fs::rename(StorePath(killed), StorePath(d));
     },
     // The file holds the profile as the load left it; the run saves after it are lost.
     Outcome::AsItIs,
     [](const Start& s) {
       EXPECT_TRUE(s.IsThePlayersProfile());
       EXPECT_TRUE(s.runSaved);
       EXPECT_EQ(s.runMismatch, "");
     }},
    {"FolderInItsPlace",
     [](const fs::path& d) {
       fs::remove(StorePath(d));
       fs::create_directories(StorePath(d) / "inside");
     },
     Outcome::MovedAside},
    {"LinkToNothing",
     [](const fs::path& d) {
       fs::remove(StorePath(d));
       fs::create_symlink(d / "gone.sqlite", StorePath(d));
     },
     Outcome::MovedAside},
    {"LinkToTheStore",
     [](const fs::path& d) {
       fs::rename(StorePath(d), d / "elsewhere.sqlite");
       fs::create_symlink(d / "elsewhere.sqlite", StorePath(d));
     },
     Outcome::AsItIs},
    {"KvIsAView", WithSql("ALTER TABLE kv RENAME TO old; CREATE VIEW kv AS SELECT * FROM old;"),
     Outcome::MovedAside},
    {"KvWithoutItsKey",
     WithSql("CREATE TABLE t(key, value); INSERT INTO t SELECT * FROM kv; DROP TABLE kv; "
             "ALTER TABLE t RENAME TO kv;"),
     Outcome::MovedAside},
    {"KvWithAnotherColumn", WithSql("ALTER TABLE kv ADD COLUMN note TEXT;"), Outcome::MovedAside},
    {"ReadOnlyFile",
     [](const fs::path& d) {
       fs::permissions(d, fs::perms::all);  // the folder: anyone may write
       fs::permissions(StorePath(d),
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     Outcome::ReadOnly, nullptr, "", true},
    {"ReadOnlyFolder",
     [](const fs::path& d) {
       fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
       fs::permissions(StorePath(d),
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     Outcome::ReadOnly, nullptr, "", true},
    {"WinsAsText", WithSql("UPDATE kv SET value='3' WHERE key='user_wincnt'"), Outcome::Repaired,
     nullptr, "user_wincnt held text '3'; repaired to 3"},
    {"KeysAsAWholeReal", WithSql("UPDATE kv SET value=7.0 WHERE key='user_keycnt'"),
     Outcome::Repaired, nullptr, "user_keycnt held real 7; repaired to 7"},
    {"FlagsAsText",
     WithSql("UPDATE kv SET value='1' WHERE key IN ('clue_5_unlock', "
             "'user_isshowtutorial')"),
     Outcome::Repaired, nullptr, "clue_5_unlock held text '1'; repaired to 1"},
    {"WinsAsABlob", WithSql("UPDATE kv SET value=X'0300' WHERE key='user_wincnt'"),
     Outcome::Repaired,
     [](const Start& s) {
       EXPECT_EQ(s.wins, 0);
       EXPECT_EQ(s.keys, 7);
     },
     "user_wincnt holds a blob or NULL; read as 0 and left as it is"},
    {"WinsBeyond32Bits", WithSql("UPDATE kv SET value=1099511627776 WHERE key='user_wincnt'"),
     Outcome::Repaired, [](const Start& s) { EXPECT_EQ(s.wins, INT_MAX); },
     "user_wincnt held 1099511627776; repaired to 2147483647"},
    {"NegativeKeys", WithSql("UPDATE kv SET value=-40 WHERE key='user_keycnt'"), Outcome::Repaired,
     [](const Start& s) { EXPECT_EQ(s.keys, 0); }, "user_keycnt held -40; repaired to 0"},
    {"KeysAtTheLimit", WithSql("UPDATE kv SET value=2147483647 WHERE key='user_keycnt'"),
     Outcome::AsItIs, [](const Start& s) { EXPECT_EQ(s.keys, INT_MAX); }},
    {"UnreadableVersionOverAnOldUnlock",
     WithSql("UPDATE kv SET value='v1' WHERE key='user_version'; "
             "INSERT OR REPLACE INTO kv VALUES('character_100_unlock', 1);"),
     Outcome::Repaired, nullptr, "user_version holds text 'v1'; repaired to 1"},
    {"RenamedGaugeKey",
     WithSql("UPDATE kv SET key='playingdata_state_TYPE_STATE_TALl' WHERE "
             "key='playingdata_state_TYPE_STATE_TALK'"),
     Outcome::AsItIs,
     [](const Start& s) {
       EXPECT_TRUE(s.IsThePlayersProfile());
       EXPECT_NE(s.runMismatch, "") << "the run must not load as if whole";
     }},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class DamagedStoreTest : public ::testing::TestWithParam<Case> {
 protected:
  TempDir dir_;
};

TEST_P(DamagedStoreTest, EndsReadRepairedMovedAsideOrReadOnly) {
  const Case& c = GetParam();
  MakeProfile(dir_.path());
  c.damage(dir_.path());
  const Start first = c.asUser ? StartGameAsUser(dir_.path()) : StartGame(dir_.path());
  ExpectOutcome(c, first);

  // Whatever the first start found, the next one is an ordinary start: nothing refused, the
  // key the first start spent kept unless nothing could be saved.
  if (c.asUser) return;
  const Start next = StartGame(dir_.path());
  SCOPED_TRACE("next start: " + next.Summary());
  EXPECT_EQ(next.health, Health::Saved);
  EXPECT_EQ(next.keys, std::max(first.keys - 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A profile saved by a newer version is read and never written: its version stays, and what
// this start changes is not saved over it.
TEST(DamagedStore, ANewerProfileIsReadButNeverWritten) {
  TempDir dir;
  MakeProfile(dir.path());
  Sql(StorePath(dir.path()), "UPDATE kv SET value=99 WHERE key='user_version'");
  const std::string before = ReadFile(StorePath(dir.path()));
  const Start s = StartGame(dir.path());
  SCOPED_TRACE(s.Summary());
  EXPECT_TRUE(s.newerVersion);
  EXPECT_EQ(s.health, Health::ReadOnly);
  EXPECT_TRUE(s.IsThePlayersProfile());
  EXPECT_TRUE(s.runSaved);
  EXPECT_EQ(ReadFile(StorePath(dir.path())), before);
  ProfileStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("user_version"), 99);
  EXPECT_EQ(reopened.GetInt("user_keycnt"), 7);
}

// Bytes flipped all through the file: every start ends in one of the outcomes (a flip inside
// a stored number reads as another number: the file format has no checksum to tell).
TEST(DamagedStore, FlippedBytesEndInAnOutcome) {
  TempDir source;
  MakeProfile(source.path());
  const std::string clean = ReadFile(StorePath(source.path()));
  ASSERT_FALSE(fs::exists(StorePath(source.path()).string() + "-wal"));
  int whole = 0, different = 0, movedAside = 0;
  for (std::size_t offset = 0; offset < clean.size(); offset += 61) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    TempDir dir;
    std::string bytes = clean;
    bytes[offset] = static_cast<char>(bytes[offset] ^ 0x5a);
    WriteFile(StorePath(dir.path()), bytes);
    const Start s = StartGame(dir.path());
    SCOPED_TRACE(s.Summary());
    ASSERT_NE(s.health, Health::Unsaved);
    ASSERT_NE(s.health, Health::ReadOnly);
    if (s.health == Health::Fresh) {
      EXPECT_TRUE(s.movedAside);
      EXPECT_TRUE(s.IsFresh());
      ++movedAside;
    } else if (s.IsThePlayersProfile() && s.runSaved && s.runMismatch.empty()) {
      ++whole;
    } else {
      ++different;
    }
    EXPECT_EQ(StartGame(dir.path()).health, Health::Saved) << "the next start";
  }
  EXPECT_GT(movedAside, 0);
  std::printf("flips: %d read whole, %d read otherwise, %d moved aside\n", whole, different,
              movedAside);
}
}  // namespace
