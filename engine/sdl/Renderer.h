// Draws a DrawList with SDL_Renderer: quads as textured geometry (SDL batches consecutive
// draws of one texture), text through the text cache. Also reads the frame back as PNG.
#pragma once

#include <filesystem>

#include "engine/core/DrawList.h"

struct SDL_Renderer;
class SpriteAtlasRegistry;
class TextureStore;
class TextCache;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const SpriteAtlasRegistry& atlases, TextureStore& textures,
           TextCache& text)
      : renderer_(renderer), atlases_(atlases), textures_(textures), text_(text) {}

  // Clears, draws the list, and (with present) shows the frame.
  void Draw(const DrawList& list, bool present = true);
  void Present();
  // Writes the last drawn frame as a PNG; false when it cannot.
  bool SavePng(const std::filesystem::path& file);

 private:
  void DrawQuad(const DrawItem& item);
  void DrawText(const DrawItem& item);
  void ApplyClip(const ClipRect& clip);

  SDL_Renderer* renderer_;
  const SpriteAtlasRegistry& atlases_;
  TextureStore& textures_;
  TextCache& text_;
  bool clipOn_ = false;
};
