// Korean text rendered with SDL_ttf into textures, cached by font, size, text, wrap width and
// alignment: a frame that shows the same strings renders nothing new. Rendered white; the
// colour and alpha are applied when drawing. Entries unused for a while are dropped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Registers a font file under a name (its file stem when empty); returns its id (never 0),
  // or 0 when it cannot be opened.
  uint32_t AddFont(const std::filesystem::path& file, std::string name = {});
  // The id of a registered font by name; 0 when there is none.
  uint32_t FontId(const std::string& name) const;

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // The text as a texture; wrapWidthPx 0 lays out on one line (line breaks still apply).
  Rendered Get(uint32_t fontId, int sizePx, const std::string& text, int wrapWidthPx,
               TextAlign align);
  // Drops entries not used for this many frames.
  void EndFrame(int keepFrames = 120);

  std::size_t size() const { return entries_.size(); }
  uint64_t renders() const { return renders_; }  // textures made so far (tests, benchmarks)

 private:
  TTF_Font* Font(uint32_t fontId, int sizePx);
  struct Entry {
    Rendered rendered;
    uint64_t lastFrame = 0;
  };
  SDL_Renderer* renderer_;
  std::vector<std::filesystem::path> fontFiles_;
  std::unordered_map<std::string, uint32_t> fontNames_;
  std::unordered_map<uint64_t, TTF_Font*> fonts_;  // (font id, size)
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
  uint64_t renders_ = 0;
  bool ttfStarted_ = false;
};
