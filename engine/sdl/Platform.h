// The window, the renderer and the event pump: the only place that talks to SDL's video and
// event subsystems. Headless runs use the offscreen video driver, the software renderer and
// the dummy audio driver.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"

struct SDL_Window;
struct SDL_Renderer;

struct PlatformOptions {
  std::string title = "마지막 생존자";
  int widthPx = 540;  // window size in pixels (portrait)
  int heightPx = 960;
  bool headless = false;
  bool vsync = true;
};

class Platform {
 public:
  Platform() = default;
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // False with error() set when no window can be made (no display, say).
  bool Init(const PlatformOptions& options);
  const std::string& error() const { return error_; }

  // Reads every pending event; sets quitRequested() on a close request.
  std::vector<InputEvent> PollEvents();
  // Sleeps until an event arrives or the timeout passes (idle screens cost nothing); the
  // event that woke it is translated into out.
  void WaitForEvent(int timeoutMs, std::vector<InputEvent>& out);
  bool quitRequested() const { return quit_; }
  // Puts an input event on SDL's own queue as the device would: pointer events as the first
  // finger's touches (or the left mouse button's presses, drags and releases), keys as key
  // presses. The next PollEvents reads it like any other.
  enum class PointerDevice { Finger, Mouse };
  void Push(const InputEvent& e, PointerDevice device = PointerDevice::Finger);

  // Drawable size in pixels (differs from the window size on high-DPI screens).
  ScreenSize DrawableSize() const;
  // Where the game draws inside the drawable: all of it, unless the window is wider than
  // 3:4 (a landscape window, say), where the portrait game keeps the full height and the
  // sides are bars. Pointer positions arrive relative to it.
  struct GameArea {
    int x = 0, y = 0;
    ScreenSize size;
  };
  static constexpr float kMinAspect = 4.0f / 3.0f;  // height / width
  static GameArea AreaFor(ScreenSize drawable);
  GameArea Area() const { return AreaFor(DrawableSize()); }
  // Resizes the window, as a player dragging its corner would (tests).
  void ResizeWindow(int widthPx, int heightPx);
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool headless() const { return headless_; }

 private:
  void Translate(const void* sdlEvent, std::vector<InputEvent>& out);
  Vec2 ToPixels(float windowX, float windowY) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  bool quit_ = false;
  bool sdlStarted_ = false;
  long long activeFinger_ = -1;  // the one finger followed until it lifts
  std::string error_;
};
