// The pictures as the real host loads them: the title needs only its own small sheet, and a
// card's picture is read when the card is dealt, shown with the card and let go a few cards
// later.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game/AutoPlayer.h"
#include "cards/scene/DeckCard.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/DrawList.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "engine/sdl/TextureStore.h"
#include "game/GameSceneHarness.h"

namespace {
GameSceneHarness::Options Phone(uint64_t seed) {
  GameSceneHarness::Options o;
  o.widthPx = 1080;
  o.heightPx = 1920;
  o.seed = seed;
  return o;
}

// The card pictures of the frame's quads, by whether they were drawn visible.
struct FramePictures {
  std::set<uint32_t> shown, hidden;
};

FramePictures PicturesOf(const DrawList& list, const SpriteAtlasRegistry& atlases) {
  FramePictures p;
  const auto scan = [&](const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
      if (item.kind != DrawItem::Kind::Quad || !item.sprite ||
          item.sprite.atlasId >= kComposedAtlasBase)
        continue;
      const AtlasInfo* atlas = atlases.Atlas(item.sprite.atlasId);
      if (!atlas || !AtlasFiles::IsPicture(atlas->name)) continue;
      (item.color.a > 0 ? p.shown : p.hidden).insert(item.sprite.atlasId);
    }
  };
  scan(list.items);
  for (const DrawList::Composed& group : list.composed) scan(group.items);
  return p;
}

std::size_t ResidentPictures(const TextureStore& store, const SpriteAtlasRegistry& atlases) {
  std::size_t n = 0;
  for (uint32_t id = 1; const AtlasInfo* atlas = atlases.Atlas(id); ++id)
    n += AtlasFiles::IsPicture(atlas->name) && store.Resident(id);
  return n;
}
}  // namespace

TEST(CardPictures, TheTitleShowsWithOnlyItsOwnSheetRead) {
  GameSceneHarness g(Phone(3));
  ASSERT_TRUE(g.ok());
  // The frame drawn right after the step that built the scene, before its components start:
  // the program's first frame of the title.
  g.world().LoadScene("TitleScene");
  g.Step();
  ASSERT_EQ(g.world().activeSceneName(), "TitleScene");
  g.host().Draw();
  const SpriteAtlasRegistry& atlases = g.world().atlases();
  const TextureStore& store = g.host().textures();
  EXPECT_TRUE(store.Resident(atlases.AtlasId("ui_title")));
  for (uint32_t id = 1; const AtlasInfo* atlas = atlases.Atlas(id); ++id)
    if (atlas->name != "ui_title") EXPECT_FALSE(store.Resident(id)) << atlas->name;
  EXPECT_LE(g.host().textureBytes(), std::size_t{8} << 20);
}

TEST(CardPictures, EveryCardShowsItsPictureAndOnlyAFewStayLoaded) {
  GameSceneHarness g(Phone(5));
  ASSERT_TRUE(g.ok());
  World& world = g.world();
  const SpriteAtlasRegistry& atlases = world.atlases();
  const TextureStore& store = g.host().textures();
  AutoPlayer bot(world, 24, 5);
  Platform& platform = g.host().platform();
  bot.send = [&platform](const InputEvent& e) { platform.Push(e); };
  world.LoadScene("Splash");

  std::set<uint32_t> seen;  // every picture a card showed
  int cardsChecked = 0;
  const Node* checkedCard = nullptr;
  for (int step = 0; step < 60 * 60 * 5 && !bot.done(); ++step) {
    bot.Step();
    g.Step();
    EXPECT_LE(ResidentPictures(store, atlases), GameHost::kPicturesKept) << "step " << step;
    DeckCard* card = world.activeSceneName() == "GameScene" ? g.topDeckCard() : nullptr;
    // Every card once, the first frame it can be taken: its face is up.
    const bool faceUp = card && card->isCanControl && &card->node() != checkedCard;
    if (!faceUp && step % 8 != 0) continue;
    g.host().Draw();
    const FramePictures p = PicturesOf(g.host().drawList(), atlases);
    for (uint32_t id : p.shown) EXPECT_TRUE(store.Resident(id)) << atlases.Atlas(id)->name;
    if (!faceUp) continue;
    checkedCard = &card->node();
    ++cardsChecked;
    EXPECT_EQ(p.shown.size(), 1u) << "card " << cardsChecked;
    EXPECT_TRUE(p.hidden.empty()) << "card " << cardsChecked << " shows without its picture";
    seen.insert(p.shown.begin(), p.shown.end());
  }
  EXPECT_TRUE(bot.done()) << bot.answers() << " answers";
  EXPECT_GE(cardsChecked, 24);
  // More pictures than the cache keeps: the early ones were let go and read again when dealt.
  EXPECT_GT(seen.size(), GameHost::kPicturesKept);
}

TEST(CardPictures, AScreenshotRightAfterTheDealShowsThePicture) {
  GameSceneHarness g(Phone(3));
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");  // the first card is dealt face down, its picture asked for
  g.world().RequestCapture("dealt");
  g.host().Draw();
  const FramePictures p = PicturesOf(g.host().drawList(), g.world().atlases());
  EXPECT_EQ(p.shown.size(), 1u);
  EXPECT_TRUE(p.hidden.empty());
}

// A screen's own sheet is freed some seconds after the screen was left; the title's stays.
TEST(CardPictures, AScreensSheetIsFreedOnceItIsLeftBehind) {
  GameSceneHarness g(GameSceneHarness::Options{.widthPx = 270, .heightPx = 480});  // quick frames
  ASSERT_TRUE(g.ok());
  const SpriteAtlasRegistry& atlases = g.world().atlases();
  const TextureStore& store = g.host().textures();
  const uint32_t result = atlases.AtlasId("ui_screens");
  const uint32_t title = atlases.AtlasId("ui_title");
  g.Load("ResultScene");
  g.Step();
  g.host().Draw();
  ASSERT_TRUE(store.Resident(result));
  g.Load("TitleScene");
  g.Step();
  for (uint64_t i = 0; i + 1 < GameHost::kSheetIdleFrames; ++i) g.host().Draw();
  EXPECT_TRUE(store.Resident(result));  // not yet
  for (uint64_t i = 0; i < GameHost::kSheetSweepFrames + 1; ++i) g.host().Draw();
  EXPECT_FALSE(store.Resident(result));
  EXPECT_TRUE(store.Resident(title));
  // Back on the screen, it is read again for its first frame.
  g.Load("ResultScene");
  g.Step();
  g.host().Draw();
  EXPECT_TRUE(store.Resident(result));
}
