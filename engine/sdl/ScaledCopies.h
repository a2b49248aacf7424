// Pictures the software renderer draws at another size than their source's or mirrored, kept
// so from one frame to the next: a scaled or mirrored copy with blending costs it several times
// a plain one, and most of a frame's sprites (the table, the stack of cards, the HUD's bars,
// the balloon) keep their size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The rectangle src of texture scaled to w x h and mirrored by flip (drawn without blending,
  // tint or alpha of its own), when the same was asked for in the frame before as well; nullptr
  // otherwise (a size that changes every frame is never kept), and the caller draws it itself.
  SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);
  // Ends a frame: what was not asked for in the last kKeepFrames frames is dropped.
  void EndFrame();
  // Copies kept (tests).
  std::size_t size() const;

 private:
  static constexpr uint64_t kKeepFrames = 30;
  SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);
  struct Entry {
    SDL_Texture* source = nullptr;
    SDL_Rect src{};
    int w = 0, h = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Texture* scaled = nullptr;  // none yet: asked for once so far
    uint64_t lastAsked = 0;
  };
  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;
  uint64_t frame_ = 1;
};
