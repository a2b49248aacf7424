/*
 * Finds each request by comparing source, rectangle, size and flip with a list of entries. A first
 * request only records an entry and returns null; a later one may have Make draw the copy into a
 * target texture. Once a frame EndFrame drops old entries and advances the frame number that Get
 * compares against. The textures stay owned here, so a caller must not destroy them.
 */
#include "engine/sdl/ScaledCopies.h"

#include <algorithm>

ScaledCopies::~ScaledCopies() {
  for (Entry& e : entries_)
    if (e.scaled) SDL_DestroyTexture(e.scaled);
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                               SDL_RendererFlip flip) {
  if (w <= 0 || h <= 0) return nullptr;
  for (Entry& e : entries_) {
    if (e.source != texture || e.w != w || e.h != h || e.flip != flip || e.src.x != src.x ||
        e.src.y != src.y || e.src.w != src.w || e.src.h != src.h)
      continue;
    // Asked in frame 5 and again in 6, 5 + 1 >= 6 makes the copy; asked next in 7 it is not made,
    // but 7 becomes the new start. A failed Make leaves null and is tried again.
    if (!e.scaled && e.lastAsked + 1 >= frame_) e.scaled = Make(texture, src, w, h, flip);
    e.lastAsked = frame_;
    return e.scaled;
  }
  entries_.push_back({texture, src, w, h, flip, nullptr, frame_});
  return nullptr;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                                SDL_RendererFlip flip) {
  SDL_Texture* scaled =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!scaled) return nullptr;
  SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
  // The source's pixels as they are, alpha included: its blending and tint apply when the copy
  // is drawn.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  // Without blending the copy overwrites every target pixel, alpha too, so the new texture needs
  // no clearing first.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  // Changing the target can lose the clip, so it is read before and set again after the old target
  // is back.
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, scaled);
  SDL_RenderCopyEx(renderer_, texture, &src, nullptr, 0, nullptr, flip);
  SDL_SetRenderTarget(renderer_, target);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  return scaled;
}

void ScaledCopies::EndFrame() {
  // With frame_ at 40, an entry last asked for in 9 goes (39 < 40) and one from 10 stays.
  const auto stale = [this](const Entry& e) { return e.lastAsked + kKeepFrames < frame_; };
  for (Entry& e : entries_)
    if (stale(e) && e.scaled) SDL_DestroyTexture(e.scaled);
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), stale), entries_.end());
  ++frame_;
}

std::size_t ScaledCopies::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.scaled; }));
}
