// The player is told when progress is not kept as usual: a banner at the top of the first
// screen, for a few seconds, in Korean.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "shell/StoreNotice.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using Health = SqliteKeyValueStore::Health;

// Looked up by name on every call, so no reference is kept across steps. The banner has to exist
// even with nothing to say: the healthy case reads its empty text too.
StoreNoticeBanner& Banner(World& world) {
  Node* node = world.FindNode(StoreNoticeBanner::kObjectName);
  EXPECT_NE(node, nullptr);
  return *node->GetComponent<StoreNoticeBanner>();
}

TEST(StoreNotice, TheFirstScreenSaysWhenProgressIsNotKept) {
  struct Case {
    const char* name;                                      // also the screenshot's
    std::function<fs::path(const fs::path& dir)> prepare;  // returns the data folder
    std::string notice;                                    // empty: no banner
  } cases[] = {
      {"healthy",
       [](const fs::path& dir) {
         ProfileStore store(dir);
         UserDataManager::SeedProfile(store, 2, true);
         return dir;
       },
       ""},
      {"damaged",
       [](const fs::path& dir) {
         // The temporary stream closes the file at the end of this statement, so the text is
         // written before the harness opens the folder.
         std::ofstream(dir / ProfileStore::kFileName) << "this is not a database at all";
         return dir;
       },
       StoreNotice::Text(Health::Fresh, false)},
      {"no_folder",
       [](const fs::path& dir) {
         // The returned path is a regular file, so nothing can be created beneath it.
         std::ofstream(dir / "blocker") << "a file where the folder should be";
         return dir / "blocker";
       },
       StoreNotice::Text(Health::Unsaved, false)},
      {"newer_version",
       [](const fs::path& dir) {
         {
           ProfileStore store(dir);
           UserDataManager::SeedProfile(store, 2, true);
           // Set last, over an otherwise ordinary profile; the block then ends the store's life
           // before the harness opens the same folder.
           store.SetInt("user_version", 99);
         }
         return dir;
       },
       StoreNotice::Text(Health::ReadOnly, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the harness and so destroyed after it; a new one per case keeps one case's
    // files from the next.
    TempDir dir;
    const fs::path data = c.prepare(dir.path());
    GameSceneHarness game({.widthPx = 720, .heightPx = 1280}, data);
    ASSERT_TRUE(game.ok());
    game.Load("Splash");
    game.StepSec(1.5f);
    EXPECT_EQ(Banner(game.world()).shownText(), c.notice);
    if (!c.notice.empty()) game.Shot(std::string("store_notice_") + c.name);
    // Counted on top of the 1.5 s already run, with half a second to spare after the fade.
    game.StepSec(StoreNoticeBanner::kShowSec + StoreNoticeBanner::kFadeSec + 0.5f);
    EXPECT_EQ(Banner(game.world()).shownText(), "") << "the notice stays on";
  }
}
}  // namespace
