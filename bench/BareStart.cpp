// The start-up baseline: a bare SDL program that inits video, opens a window and renderer,
// loads the game's Nanum font, draws one line and presents; it then prints the CLOCK_MONOTONIC
// time of that frame in milliseconds and exits. --headless takes the game's headless set-up
// (offscreen video, software renderer) so that both start the same way.
#include <SDL.h>
#include <SDL_ttf.h>
#include <time.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const char* font = nullptr;
  bool headless = false;
  int w = 1080, h = 1920;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0)
      headless = true;
    else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
      std::sscanf(argv[++i], "%dx%d", &w, &h);
    else
      font = argv[i];
  }
  if (!font) {
    std::fprintf(stderr, "usage: li-bare-start [--headless] [--size WxH] FONT.ttf\n");
    return 2;
  }
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, headless ? SDL_WINDOW_HIDDEN : 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, headless ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
  TTF_Font* ttf = TTF_OpenFont(font, w / 10);
  if (!renderer || !ttf) return 1;
  SDL_Surface* line = TTF_RenderUTF8_Blended(ttf, "마지막 생존자", SDL_Color{77, 43, 26, 255});
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
  if (!text) return 1;
  SDL_SetRenderDrawColor(renderer, 252, 219, 158, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at{(w - line->w) / 2, h * 2 / 5, line->w, line->h};
  SDL_RenderCopy(renderer, text, nullptr, &at);
  SDL_RenderPresent(renderer);
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  std::printf("frame ms=%.1f\n", static_cast<double>(t.tv_sec) * 1e3 + t.tv_nsec / 1e6);
  std::fflush(stdout);
  SDL_DestroyTexture(text);
  SDL_FreeSurface(line);
  TTF_CloseFont(ttf);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
