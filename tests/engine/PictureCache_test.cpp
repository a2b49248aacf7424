#include "engine/core/PictureCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Records what the cache asks for; a prefetched picture is ready once Load is called.
struct FakeLoader final : PictureCache::Loader {
  std::vector<std::string> calls;
  std::set<uint32_t> loaded;
  std::set<uint32_t> unreadable;
  void Prefetch(uint32_t id) override { calls.push_back("prefetch " + std::to_string(id)); }
  bool Load(uint32_t id) override {
    calls.push_back("load " + std::to_string(id));
    if (unreadable.count(id)) return false;
    loaded.insert(id);
    return true;
  }
  void Free(uint32_t id) override {
    calls.push_back("free " + std::to_string(id));
    loaded.erase(id);
  }
};

// One card after another, as the deck deals them: wanted when dealt, drawn for a few frames.
void Deal(PictureCache& cache, uint32_t id) {
  cache.Want(id);
  for (int frame = 0; frame < 3; ++frame) {
    cache.Use(id);
    cache.EndFrame();
  }
}

TEST(PictureCache, AWantedPictureIsPrefetchedOnceAndLoadedWhenDrawn) {
  FakeLoader loader;
  PictureCache cache(loader, 3);
  cache.Want(7);
  cache.Want(7);
  EXPECT_EQ(loader.calls, (std::vector<std::string>{"prefetch 7"}));
  EXPECT_TRUE(cache.Use(7));
  EXPECT_TRUE(cache.Use(7));  // a second draw asks the loader nothing
  cache.EndFrame();
  EXPECT_EQ(loader.calls, (std::vector<std::string>{"prefetch 7", "load 7"}));
  EXPECT_TRUE(cache.Holds(7));
}

TEST(PictureCache, PicturesBeyondTheCapacityGoLeastLatelyUsedFirst) {
  FakeLoader loader;
  PictureCache cache(loader, 3);
  for (uint32_t id : {1, 2, 3}) Deal(cache, id);
  cache.Use(1);  // the first card is drawn again: now the second is the oldest
  cache.EndFrame();
  Deal(cache, 4);
  EXPECT_EQ(loader.loaded, (std::set<uint32_t>{1, 3, 4}));
  EXPECT_FALSE(cache.Holds(2));
  EXPECT_EQ(cache.size(), 3u);
  // Many cards later only the last three are kept.
  for (uint32_t id = 5; id < 40; ++id) Deal(cache, id);
  EXPECT_EQ(loader.loaded, (std::set<uint32_t>{37, 38, 39}));
}

TEST(PictureCache, AnEvictedPictureIsLoadedAgainWhenDrawn) {
  FakeLoader loader;
  PictureCache cache(loader, 2);
  for (uint32_t id : {1, 2, 3}) Deal(cache, id);
  ASSERT_FALSE(loader.loaded.count(1));
  loader.calls.clear();
  EXPECT_TRUE(cache.Use(1));
  EXPECT_EQ(loader.calls, (std::vector<std::string>{"load 1"}));
  EXPECT_TRUE(loader.loaded.count(1));
}

TEST(PictureCache, PicturesOfTheFrameBeingDrawnStayEvenBeyondTheCapacity) {
  FakeLoader loader;
  PictureCache cache(loader, 2);
  // A review page draws five pictures in one frame.
  for (uint32_t id = 1; id <= 5; ++id) EXPECT_TRUE(cache.Use(id));
  cache.Want(6);  // asked for ahead while they are drawn: nothing drawn is freed for it
  EXPECT_EQ(loader.loaded, (std::set<uint32_t>{1, 2, 3, 4, 5}));
  cache.EndFrame();
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_TRUE(cache.Holds(6));
  EXPECT_EQ(loader.loaded, (std::set<uint32_t>{5}));
}

TEST(PictureCache, AWantedPictureNotYetDrawnCanBeDroppedForNewerOnes) {
  FakeLoader loader;
  PictureCache cache(loader, 1);
  cache.Want(1);
  cache.Want(2);  // the first was never drawn: its prefetch is dropped
  EXPECT_EQ(loader.calls, (std::vector<std::string>{"prefetch 1", "free 1", "prefetch 2"}));
}

TEST(PictureCache, AnUnreadablePictureIsNotKept) {
  FakeLoader loader;
  loader.unreadable = {9};
  PictureCache cache(loader, 3);
  cache.Want(9);
  EXPECT_FALSE(cache.Use(9));
  EXPECT_FALSE(cache.Holds(9));
  EXPECT_FALSE(cache.Use(0));  // no atlas
  EXPECT_EQ(cache.size(), 0u);
}
}  // namespace
