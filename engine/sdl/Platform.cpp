/*
 * Owns the window and renderer and converts between SDL events and the game's input events. Init
 * must succeed before the other calls are of use. Incoming events go through Translate, which maps
 * positions from window units or touch fractions to drawable pixels and then makes them relative
 * to the game area. Push runs the same mapping backwards and queues an SDL event, so injected
 * input takes the same path as a device's. The size is asked of SDL on each conversion, so a
 * resize needs no cached state updated.
 */
#include "engine/sdl/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

// The renderer goes before the window it draws to. Only the subsystems started here are quit,
// which leaves audio to its own owner.
Platform::~Platform() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Stops at the first failure with error_ set; whatever was already created stays in the members
// for the destructor to release.
bool Platform::Init(const PlatformOptions& options) {
  headless_ = options.headless;
  if (headless_) {
    // The driver hints are read when the video subsystem and the renderer start, so they have to
    // be set before either.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  // One finger is one pointer: touches do not also arrive as mouse events, nor the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // A texture takes its scale quality from this hint when it is created, so it is set before any
  // texture exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  // From here on the destructor must quit the subsystems, even if a later step of Init fails.
  sdlStarted_ = true;
  // Without a display SDL may fall back to a driver that shows nothing: that is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!headless_ && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    error_ = "no display (SDL video driver \"" + driver + "\")";
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // This replaces the flags rather than adding to them: a headless window is neither resizable nor
  // high-DPI.
  if (headless_) flags = SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.widthPx, options.heightPx, flags);
  if (!window_) {
    error_ = SDL_GetError();
    return false;
  }
  Uint32 rendererFlags = headless_ ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  // Vsync is left out when headless, so presenting never waits for a display there.
  if (!headless_ && options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  // If no accelerated renderer can be made, a windowed run still gets the software one, without
  // vsync.
  if (!renderer_ && !headless_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    return false;
  }
  // Fills and lines use the renderer's own blend mode, which starts as none; without this, their
  // alpha would be ignored.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

// Gives 0 by 0 until the renderer exists, which is why callers that divide by it clamp to 1.
ScreenSize Platform::DrawableSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// A tall enough drawable is used whole; a wider one keeps its height and is narrowed to 3:4,
// centred. For 1600 by 900, the aspect 0.5625 is below 4/3, so the width becomes 675 and x is
// (1600 - 675) / 2 = 462. The test for zero width comes before the aspect is asked for, and the
// width never drops below 1.
Platform::GameArea Platform::AreaFor(ScreenSize drawable) {
  GameArea area{0, 0, drawable};
  if (drawable.widthPx <= 0 || drawable.aspect() >= kMinAspect) return area;
  area.size.widthPx = std::max(1, static_cast<int>(std::lround(drawable.heightPx / kMinAspect)));
  area.x = (drawable.widthPx - area.size.widthPx) / 2;
  return area;
}

void Platform::ResizeWindow(int widthPx, int heightPx) {
  SDL_SetWindowSize(window_, widthPx, heightPx);
}

// Scales window units to drawable pixels, then subtracts the area's corner. With an 800 by 450
// window on a 1600 by 900 drawable, window x 281 becomes 562, less 462 is 100. A position over the
// left bar comes out negative, and one over the right bar exceeds the area's width.
Vec2 Platform::ToPixels(float windowX, float windowY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const ScreenSize s = DrawableSize();
  const GameArea area = AreaFor(s);
  return {windowX * static_cast<float>(s.widthPx) / static_cast<float>(ww) - area.x,
          windowY * static_cast<float>(s.heightPx) / static_cast<float>(wh) - area.y};
}

namespace {
// Both Enter keys give the same Key. Keys not listed give None, which Translate drops.
Key TranslateKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::None;
  }
}
}  // namespace

// Appends at most one event for each of SDL's, and nothing for those the game doesn't use. The
// event comes in as a void pointer so that the header needs no SDL include.
void Platform::Translate(const void* raw, std::vector<InputEvent>& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  const ScreenSize s = DrawableSize();
  switch (e.type) {
    // A close request only sets the flag; it adds no input event.
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        out.push_back({InputEvent::Type::PointerDown,
                       ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        out.push_back({InputEvent::Type::PointerUp,
                       ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      out.push_back({InputEvent::Type::PointerMove,
                     ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      break;
    case SDL_MOUSEWHEEL: {
      InputEvent wheel{InputEvent::Type::Wheel, ToPixels(static_cast<float>(e.wheel.mouseX),
                                                         static_cast<float>(e.wheel.mouseY))};
      // With a flipped direction SDL reports the scroll values negated, so multiplying by -1 gives
      // them back their normal sign.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      wheel.wheel = Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip;
      out.push_back(wheel);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Multi-touch is off: only the first finger down counts, until it lifts.
      const long long finger = static_cast<long long>(e.tfinger.fingerId);
      // A second finger's down, moves and lift are all dropped while the first is held. After the
      // first lifts, a finger still resting on the screen stays ignored, since only a new down
      // sets activeFinger_.
      if (e.type == SDL_FINGERDOWN) {
        if (activeFinger_ != -1) break;
        activeFinger_ = finger;
      } else if (finger != activeFinger_) {
        break;
      }
      // Cleared before the event is added, so the next finger down is accepted; the type below is
      // read from the SDL event, not from this field.
      if (e.type == SDL_FINGERUP) activeFinger_ = -1;
      const InputEvent::Type type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                                    : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                             : InputEvent::Type::PointerMove;
      // Touch positions are fractions of the window from 0 to 1, so they scale by the drawable
      // directly instead of going through ToPixels.
      const GameArea area = AreaFor(s);
      out.push_back({type,
                     {e.tfinger.x * static_cast<float>(s.widthPx) - area.x,
                      e.tfinger.y * static_cast<float>(s.heightPx) - area.y}});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (Key k = TranslateKey(e.key.keysym.sym); k != Key::None)
        out.push_back(
            {e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, k});
      break;
    case SDL_WINDOWEVENT:
      // Minimising may raise both window events, so FocusLost can arrive twice in a row; the same
      // holds for FocusGained on restoring.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        out.push_back({InputEvent::Type::FocusLost, {}, Key::None});
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED)
        out.push_back({InputEvent::Type::FocusGained, {}, Key::None});
      // An exposed window counts as changed too, even at the same size, since its contents may
      // need drawing again.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_EXPOSED)
        out.push_back({InputEvent::Type::ScreenChanged, {}, Key::None});
      break;
    // On phones, leaving and returning to the app are reported as the same focus events as on the
    // desktop.
    case SDL_APP_WILLENTERBACKGROUND:
      out.push_back({InputEvent::Type::FocusLost, {}, Key::None});
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back({InputEvent::Type::FocusGained, {}, Key::None});
      break;
    default: break;
  }
}

std::vector<InputEvent> Platform::PollEvents() {
  std::vector<InputEvent> out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(&e, out);
  return out;
}

// Takes one event at most; others that arrived with it wait for PollEvents. The wake-up may add
// nothing to out, as when the event is a key the game doesn't know.
void Platform::WaitForEvent(int timeoutMs, std::vector<InputEvent>& out) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeoutMs)) Translate(&e, out);
}

// Builds the SDL event that Translate turns back into the given one. Nothing is handled here: the
// effect shows when the queue is next read.
void Platform::Push(const InputEvent& event, PointerDevice device) {
  SDL_Event ev{};
  const ScreenSize s = DrawableSize();
  // Positions come in the game's area, as the world sees them.
  InputEvent e = event;
  const GameArea area = AreaFor(s);
  // Adds the corner that Translate will subtract, giving a position in the whole drawable. With an
  // area starting at 462, game x 100 becomes 562.
  e.positionPx = e.positionPx + Vec2{static_cast<float>(area.x), static_cast<float>(area.y)};
  switch (e.type) {
    case InputEvent::Type::PointerDown:
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::PointerUp:
      if (device == PointerDevice::Mouse) {
        // Mouse events carry whole window units, so the drawable position is scaled down and cut
        // to an int. On a high-DPI screen the position read back can therefore be off by up to
        // about one window unit's worth of pixels.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const int x = static_cast<int>(e.positionPx.x * static_cast<float>(ww) /
                                       static_cast<float>(std::max(1, s.widthPx)));
        const int y = static_cast<int>(e.positionPx.y * static_cast<float>(wh) /
                                       static_cast<float>(std::max(1, s.heightPx)));
        if (e.type == InputEvent::Type::PointerMove) {
          ev.type = SDL_MOUSEMOTION;
          ev.motion.x = x;
          ev.motion.y = y;
          // The motion is marked as made with the left button held, as in a drag.
          ev.motion.state = SDL_BUTTON_LMASK;
        } else {
          ev.type =
              e.type == InputEvent::Type::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
          ev.button.button = SDL_BUTTON_LEFT;
          ev.button.state = e.type == InputEvent::Type::PointerDown ? SDL_PRESSED : SDL_RELEASED;
          ev.button.clicks = 1;
          ev.button.x = x;
          ev.button.y = y;
        }
        break;
      }
      ev.type = e.type == InputEvent::Type::PointerDown ? SDL_FINGERDOWN
                : e.type == InputEvent::Type::PointerUp ? SDL_FINGERUP
                                                        : SDL_FINGERMOTION;
      ev.tfinger.touchId = 1;
      // Every injected touch has the same finger id, so a move or lift matches the down that
      // Translate is following. While another finger is being followed, the injected touches are
      // ignored.
      ev.tfinger.fingerId = 1;
      ev.tfinger.x = e.positionPx.x / static_cast<float>(std::max(1, s.widthPx));
      ev.tfinger.y = e.positionPx.y / static_cast<float>(std::max(1, s.heightPx));
      ev.tfinger.pressure = 1;
      break;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp: {
      ev.type = e.type == InputEvent::Type::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      SDL_Keycode k = SDLK_UNKNOWN;
      switch (e.key) {
        case Key::Left: k = SDLK_LEFT; break;
        case Key::Right: k = SDLK_RIGHT; break;
        case Key::Up: k = SDLK_UP; break;
        case Key::Down: k = SDLK_DOWN; break;
        case Key::Enter: k = SDLK_RETURN; break;
        case Key::Escape: k = SDLK_ESCAPE; break;
        case Key::Space: k = SDLK_SPACE; break;
        case Key::A: k = SDLK_a; break;
        case Key::D: k = SDLK_d; break;
        case Key::Back: k = SDLK_AC_BACK; break;
        case Key::PageUp: k = SDLK_PAGEUP; break;
        case Key::PageDown: k = SDLK_PAGEDOWN; break;
        case Key::Home: k = SDLK_HOME; break;
        case Key::End: k = SDLK_END; break;
        // No key to send, so nothing is queued.
        case Key::None: return;
      }
      ev.key.keysym.sym = k;
      ev.key.state = e.type == InputEvent::Type::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      break;
    }
    case InputEvent::Type::FocusLost:
    case InputEvent::Type::FocusGained:
      ev.type = SDL_WINDOWEVENT;
      ev.window.event = e.type == InputEvent::Type::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                              : SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case InputEvent::Type::ScreenChanged:
      ev.type = SDL_WINDOWEVENT;
      ev.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
      break;
    case InputEvent::Type::Wheel: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      ev.type = SDL_MOUSEWHEEL;
      ev.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      // Translate reads only the precise values. The whole ones lose their fraction, so a scroll
      // of 0.5 gives 0 there.
      ev.wheel.preciseX = e.wheel.x;
      ev.wheel.preciseY = e.wheel.y;
      ev.wheel.x = static_cast<Sint32>(e.wheel.x);
      ev.wheel.y = static_cast<Sint32>(e.wheel.y);
      ev.wheel.mouseX = static_cast<int>(e.positionPx.x * static_cast<float>(ww) /
                                         static_cast<float>(std::max(1, s.widthPx)));
      ev.wheel.mouseY = static_cast<int>(e.positionPx.y * static_cast<float>(wh) /
                                         static_cast<float>(std::max(1, s.heightPx)));
      break;
    }
  }
  SDL_PushEvent(&ev);
}
