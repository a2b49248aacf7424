// Draws a DrawList with SDL_Renderer: quads as textured geometry (SDL batches consecutive
// draws of one texture), text through the text cache. Also reads the frame back as PNG.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
class SpriteAtlasRegistry;
class TextureStore;
class TextCache;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const SpriteAtlasRegistry& atlases, TextureStore& textures,
           TextCache& text)
      : renderer_(renderer), atlases_(atlases), textures_(textures), text_(text) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears, draws the list, and (with present) shows the frame.
  void Draw(const DrawList& list, bool present = true);
  // Draws into that part of the output only (x, y, w, h in output pixels); the rest is
  // cleared darker, as bars. A zero width draws over the whole output.
  void SetViewport(int x, int y, int w, int h) { viewport_ = {x, y, w, h}; }
  void Present();
  // Writes the last drawn frame as a PNG; false when it cannot.
  bool SavePng(const std::filesystem::path& file);

 private:
  void DrawItems(const std::vector<DrawItem>& items);
  void DrawQuad(const DrawItem& item);
  void DrawComposed(const DrawList& list);
  void DrawText(const DrawItem& item);
  bool CopyAxisAligned(const DrawItem& item, SDL_Texture* texture, const SDL_Color& color);
  void ApplyClip(const ClipRect& clip);

  SDL_Renderer* renderer_;
  const SpriteAtlasRegistry& atlases_;
  TextureStore& textures_;
  TextCache& text_;
  bool clipOn_ = false;
  struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
  } viewport_;
  struct Target {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::vector<DrawItem> drawn;  // what the texture holds: an unchanged group is not redrawn
  };
  std::vector<Target> targets_;  // composed groups' textures, reused frame to frame
  uint64_t composedRenders_ = 0;

 public:
  // Composed textures drawn so far (tests, benchmarks).
  uint64_t composedRenders() const { return composedRenders_; }
};
