// A test picture whose every texel says where it lies: red is x / 4 and green is y / 4 (each
// from the left and top of the picture), blue is 255.
#pragma once

#include <SDL.h>

inline SDL_Surface* GradientPicture(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          SDL_MapRGBA(s->format, static_cast<Uint8>(x / 4), static_cast<Uint8>(y / 4), 255, 255);
  return s;
}
