/*
 * When the file won't open, hinting is skipped and the null returned.
 */
#include "engine/sdl/FontOpen.h"

#include <SDL_ttf.h>

TTF_Font* OpenFont(const std::filesystem::path& file, int sizePx) {
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), sizePx);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}
