// Draws a DrawList with SDL_Renderer: rectangles (turned or not) as copies, other quads as
// tiled textured geometry, text through the text cache. Also reads the frame back as PNG.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/QuadShape.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Vertex;
class SpriteAtlasRegistry;
class TextureStore;
class TextCache;
class ScaledCopies;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const SpriteAtlasRegistry& atlases, TextureStore& textures,
           TextCache& text);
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
  struct Uv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  // atlasPicture: the texture is an atlas's (its pictures keep still), not a composed face's.
  bool CopyTurned(const DrawItem& item, SDL_Texture* texture, const SDL_Color& color,
                  bool atlasPicture);
  bool FillUnturned(const DrawItem& item, const SDL_Color& color);
  // cutByOutline: the item's outline crosses it.
  void DrawTiled(const DrawItem& item, SDL_Texture* texture, const Uv& uv, float maxTexel,
                 const SDL_Color& color, bool cutByOutline);
  void ApplyClip(const ClipRect& clip);

  SDL_Renderer* renderer_;
  const SpriteAtlasRegistry& atlases_;
  TextureStore& textures_;
  TextCache& text_;
  bool clipOn_ = false;
  struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
  } viewport_;
  bool software_ = false;                 // SDL's software renderer: no GPU behind it
  std::unique_ptr<ScaledCopies> scaled_;  // the software renderer's pictures kept scaled
  struct Target {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::vector<DrawItem> drawn;  // what the texture holds: an unchanged group is not redrawn
  };
  std::vector<Target> targets_;  // composed groups' textures, reused frame to frame
  uint64_t composedRenders_ = 0;
  std::vector<SDL_Vertex> vertices_;  // the tiled quad's, reused
  std::vector<int> indices_;
  std::vector<QuadShape::Corner> grid_;

 public:
  // Composed textures drawn so far (tests, benchmarks).
  uint64_t composedRenders() const { return composedRenders_; }
  // Pictures kept scaled (tests).
  std::size_t scaledCopies() const;
};
