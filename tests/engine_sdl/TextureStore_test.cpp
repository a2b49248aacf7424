// Atlases read from their folder when asked for: decoded off the main thread, made textures
// by Pump or Ensure, dropped by Unload even while still decoding.
#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/core/SpriteAtlas.h"
#include "engine/sdl/Platform.h"
#include "support/TempDir.h"

namespace {
// A folder of atlases of one sprite each, w x h pixels; "broken" has an index and a PNG
// header but no picture behind it.
class AtlasFolder {
 public:
  AtlasFolder() {
    for (const char* name : {"a", "b", "c"}) Write(name, 64, 48);
    std::ofstream(dir_.path() / "broken.atlas") << "only\t0 0 8 8\n";
    std::ofstream png(dir_.path() / "broken.png", std::ios::binary);
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,  0,  0,  8,  0, 0, 0, 8};
    png.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  void Write(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, (dir_.path() / (name + ".png")).c_str());
    SDL_FreeSurface(s);
    std::ofstream(dir_.path() / (name + ".atlas")) << "sprite\t0 0 " << w << " " << h << "\n";
  }
  TempDir dir_;
};

struct TextureStoreTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(platform.Init({"test", 64, 64, true, false})) << platform.error();
    store = std::make_unique<TextureStore>(platform.renderer());
    ASSERT_TRUE(store->RegisterFolder(atlases, folder.path())) << store->error();
  }
  uint32_t Id(const char* name) const { return atlases.AtlasId(name); }
  // Until the workers have decoded these (a few milliseconds; no texture is made meanwhile).
  void AwaitDecoded(std::initializer_list<const char*> names) {
    for (const char* name : names)
      for (int i = 0; i < 5000 && !store->Decoded(Id(name)); ++i) SDL_Delay(1);
  }
  // Pumps until the store holds no request.
  void Settle() {
    for (int i = 0; i < 2000 &&
                    (store->Pending(Id("a")) || store->Pending(Id("b")) || store->Pending(Id("c")));
         ++i) {
      store->Pump(8);
      SDL_Delay(1);
    }
  }
  Platform platform;
  AtlasFolder folder;
  SpriteAtlasRegistry atlases;
  std::unique_ptr<TextureStore> store;
};

TEST_F(TextureStoreTest, RegisteringReadsTheIndexesAndNoPicture) {
  ASSERT_NE(Id("a"), 0u);
  EXPECT_EQ(atlases.Atlas(Id("a"))->textureWidth, 64);
  EXPECT_EQ(atlases.Atlas(Id("a"))->textureHeight, 48);
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(store->Resident(Id(name))) << name;
  EXPECT_EQ(store->textureBytes(), 0u);
}

TEST_F(TextureStoreTest, ARequestBecomesATextureAtAPumpOneAtATime) {
  for (const char* name : {"a", "b", "c"}) store->Request(Id(name));
  EXPECT_TRUE(store->Pending(Id("a")));
  AwaitDecoded({"a", "b", "c"});
  EXPECT_FALSE(store->Resident(Id("a")));
  EXPECT_EQ(store->Pump(1), 1);
  EXPECT_EQ(store->Pump(1), 1);
  EXPECT_EQ(store->Pump(8), 1);
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(store->Resident(Id(name))) << name;
  EXPECT_EQ(store->textureBytes(), 3u * 64 * 48 * 4);
  EXPECT_EQ(store->waits(), 0u);
}

TEST_F(TextureStoreTest, EnsureWaitsForARequestOrReadsAtOnce) {
  store->Request(Id("a"));
  EXPECT_TRUE(store->Ensure(Id("a")));  // taken from the worker or the queue
  EXPECT_TRUE(store->Ensure(Id("c")));  // never asked for
  EXPECT_NE(store->Texture(Id("a")), nullptr);
  EXPECT_NE(store->Texture(Id("c")), nullptr);
  EXPECT_FALSE(store->Pending(Id("a")));
  EXPECT_EQ(store->waits(), 2u);
  EXPECT_TRUE(store->Ensure(Id("a")));  // there: no wait
  EXPECT_EQ(store->waits(), 2u);
}

TEST_F(TextureStoreTest, UnloadFreesATextureAndDropsADecodeUnderWay) {
  ASSERT_TRUE(store->Ensure(Id("a")));
  store->Unload(Id("a"));
  EXPECT_FALSE(store->Resident(Id("a")));
  EXPECT_EQ(store->textureBytes(), 0u);
  // Asked for and let go before it is a texture, queued or decoded: it never becomes one.
  store->Request(Id("b"));
  store->Unload(Id("b"));
  store->Request(Id("c"));
  AwaitDecoded({"c"});
  store->Unload(Id("c"));
  store->Pump(8);
  for (const char* name : {"b", "c"}) {
    EXPECT_FALSE(store->Resident(Id(name))) << name;
    EXPECT_FALSE(store->Pending(Id(name))) << name;
  }
  // And it can be asked for again.
  store->Request(Id("b"));
  Settle();
  EXPECT_TRUE(store->Resident(Id("b")));
}

TEST_F(TextureStoreTest, AnUnreadablePictureFailsOnceAndIsNotReadAgain) {
  EXPECT_FALSE(store->Ensure(Id("broken")));
  EXPECT_FALSE(store->error().empty());
  const uint64_t waits = store->waits();
  EXPECT_FALSE(store->Ensure(Id("broken")));
  store->Request(Id("broken"));
  EXPECT_FALSE(store->Pending(Id("broken")));
  EXPECT_EQ(store->waits(), waits);
  EXPECT_FALSE(store->Ensure(9999));  // no such atlas
}
}  // namespace
