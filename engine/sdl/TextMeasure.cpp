/*
 * Measures by rendering the text to a surface with the same wrapped call as the text cache,
 * reading its size and freeing it.
 */
#include "engine/sdl/TextMeasure.h"

#include "engine/sdl/FontOpen.h"

#include <SDL_ttf.h>

#include <system_error>

TextMeasure::TextMeasure(std::filesystem::path fontFile) : file_(std::move(fontFile)) {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) return;
    // Remembers that the library was started here, so the destructor quits only what it started,
    // after closing the fonts.
    started_ = true;
  }
  ok_ = Font(48) != nullptr;
}

TextMeasure::~TextMeasure() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

TTF_Font* TextMeasure::Font(int sizePx) {
  if (auto it = fonts_.find(sizePx); it != fonts_.end()) return it->second;
  TTF_Font* font = OpenFont(file_, sizePx);
  // Only opened fonts are kept; a failed size is tried again at the next call.
  if (font) fonts_[sizePx] = font;
  return font;
}

int TextMeasure::LineSkip(int sizePx) {
  TTF_Font* font = Font(sizePx);
  return font ? TTF_FontLineSkip(font) : sizePx;
}

TextMeasure::Size TextMeasure::Measure(const std::string& text, int sizePx, int wrapWidthPx) {
  Size size;
  TTF_Font* font = text.empty() ? nullptr : Font(sizePx);
  if (!font) return size;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), white, static_cast<Uint32>(wrapWidthPx > 0 ? wrapWidthPx : 0));
  if (!surface) return size;
  size.w = surface->w;
  size.h = surface->h;
  const int skip = TTF_FontLineSkip(font);
  // Rounds to the nearest line: with a skip of 30, a height of 88 gives (88 + 15) / 30 = 3.
  size.lines = skip > 0 ? (surface->h + skip / 2) / skip : 1;
  SDL_FreeSurface(surface);
  return size;
}
