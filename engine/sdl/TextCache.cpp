/*
 * Turns a string into a texture once and hands the same one out while its key is found in
 * entries_. Get opens the font through Font, which keeps one handle per font and size, and stamps
 * the entry with the current frame. EndFrame advances that frame and now and then destroys old
 * entries. The cache owns the textures, so callers only borrow them.
 */
#include "engine/sdl/TextCache.h"

#include "engine/sdl/FontOpen.h"

#include <SDL.h>
#include <SDL_ttf.h>

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfStarted_ = TTF_WasInit() || TTF_Init() == 0;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.rendered.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

uint32_t TextCache::AddFont(const std::filesystem::path& file, std::string name) {
  if (!ttfStarted_) return 0;
  TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16);
  if (!probe) return 0;
  TTF_CloseFont(probe);
  fontFiles_.push_back(file);
  // The id is the index plus one, leaving 0 for no font. A name used twice leads to the newer
  // font, while the older id still works.
  const auto id = static_cast<uint32_t>(fontFiles_.size());
  fontNames_[name.empty() ? file.stem().string() : std::move(name)] = id;
  return id;
}

uint32_t TextCache::FontId(const std::string& name) const {
  auto it = fontNames_.find(name);
  return it == fontNames_.end() ? 0 : it->second;
}

TTF_Font* TextCache::Font(uint32_t fontId, int sizePx) {
  if (fontId == 0 || fontId > fontFiles_.size() || sizePx <= 0) return nullptr;
  // Font 2 at size 24 gives 2 * 2^32 + 24, so no two pairs share a key.
  const uint64_t key = (static_cast<uint64_t>(fontId) << 32) | static_cast<uint32_t>(sizePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = OpenFont(fontFiles_[fontId - 1], sizePx);
  // A null is stored too: a size that failed to open is not tried again.
  fonts_[key] = font;
  return font;
}

TextCache::Rendered TextCache::Get(uint32_t fontId, int sizePx, const std::string& text,
                                   int wrapWidthPx, TextAlign align) {
  if (text.empty()) return {};
  // The text comes last, so colons inside it cannot be mistaken for the separators between the
  // numbers.
  std::string key = std::to_string(fontId) + ":" + std::to_string(sizePx) + ":" +
                    std::to_string(wrapWidthPx) + ":" + std::to_string(static_cast<int>(align)) +
                    ":" + text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastFrame = frame_;
    return it->second.rendered;
  }
  TTF_Font* font = Font(fontId, sizePx);
  if (!font) return {};
  // The remainder picks the column: 4 gives 1, centred. It is set before each rendering because
  // the font handle is shared by all alignments.
  const int column = static_cast<int>(align) % 3;
  TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                              : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), white, static_cast<Uint32>(wrapWidthPx > 0 ? wrapWidthPx : 0));
  if (!surface) return {};
  Rendered r;
  r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  r.w = surface->w;
  r.h = surface->h;
  SDL_FreeSurface(surface);
  if (!r.texture) return {};
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  ++renders_;
  entries_.emplace(std::move(key), Entry{r, frame_});
  return r;
}

void TextCache::EndFrame(int keepFrames) {
  ++frame_;
  // The sweep runs every 60th frame only. With 120 to keep, an entry last used in frame 0 survives
  // the sweep at 120 (not more than 120) and goes at 180.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame > static_cast<uint64_t>(keepFrames)) {
      SDL_DestroyTexture(it->second.rendered.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}
