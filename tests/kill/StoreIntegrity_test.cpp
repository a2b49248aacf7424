// The integrity check of the kill runs: it finds a damaged page, and checking leaves the store
// as a killed process left it (its write-ahead log not folded in), so the next start still has
// its own recovery to do.
#include "kill/StoreIntegrity.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A WAL database of a few pages whose last rows are still only in its -wal file, as after a kill.
void WriteStore(const fs::path& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const char* sql =
      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
      "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
      "  INSERT INTO kv SELECT 'key_' || i, printf('%.80c', 'x') FROM n;"
      "PRAGMA wal_checkpoint(TRUNCATE);"
      "UPDATE kv SET value = 'late' WHERE key = 'key_7';";
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
}

TEST(StoreIntegrity, HealthyStoreIsOkAndLeftAsFound) {
  TempDir dir;
  const fs::path db = dir.path() / "profile.sqlite";
  WriteStore(db);
  const std::string main = Bytes(db), wal = Bytes(fs::path(db.string() + "-wal"));
  ASSERT_FALSE(wal.empty());

  EXPECT_EQ(IntegrityOfCopy(db, dir.path() / "scratch"), "ok");
  EXPECT_TRUE(Bytes(db) == main) << "the check changed the database";
  EXPECT_TRUE(Bytes(fs::path(db.string() + "-wal")) == wal) << "the check changed its -wal file";
  EXPECT_FALSE(fs::exists(dir.path() / "scratch"));
}

TEST(StoreIntegrity, DamagedPageIsReported) {
  TempDir dir;
  const fs::path db = dir.path() / "profile.sqlite";
  WriteStore(db);
  {
    std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(11 * 4096);  // the header of a page the -wal file does not hold
    const std::string garbage(64, '\x5a');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  const std::string answer = IntegrityOfCopy(db, dir.path() / "scratch");
  EXPECT_NE(answer, "ok");
  EXPECT_FALSE(answer.empty());
}

TEST(StoreIntegrity, NoStoreYet) {
  TempDir dir;
  EXPECT_EQ(IntegrityOfCopy(dir.path() / "profile.sqlite", dir.path() / "scratch"), "absent");
}
}  // namespace
