/*
 * Plays a real scene in a headless host and turns per-frame clock readings into medians and
 * counts. A temporary data folder and the host come first, then an untimed lead-in until the scene
 * is ready for the finger, then the measured frames, in which Script supplies the input that the
 * host pumps into the world. The same number of frames is then run on an empty scene and a bare
 * clear, so that the results can also be given as ratios that depend less on the machine.
 */
#include "bench/GameSceneBench.h"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/game/GameHost.h"
#include "cards/scene/CardControl.h"
#include "cards/scene/DeckCard.h"
#include "engine/core/DrawList.h"
#include "engine/core/SceneDraw.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "persistence/UserDataManager.h"
#include "run/scene/GameRun.h"
#include "shell/GameServices.h"

namespace fs = std::filesystem;

namespace {
using WallClock = std::chrono::steady_clock;

// The samples come by value, so sorting leaves the caller's vector in frame order. The index is p
// times the size, rounded down: four samples at 0.5 give index 2, the upper middle one, with no
// averaging. The clamp keeps p = 1 inside the vector.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

double Us(WallClock::time_point a, WallClock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

// The finger's position for frame i of a gesture cycle: down on the card, a sway through
// both hold zones, then a release in the neutral zone (a spring-back) or far out (an answer).
struct Script {
  Vec2 card;
  float width;
  bool vertical = false;  // the sway runs up and down (a scrolled grid) and nothing answers
  std::vector<InputEvent> EventsFor(int frameInCycle, bool answerThisCycle) const {
    constexpr int kCycle = 120;
    const int f = frameInCycle % kCycle;
    if (f == 0) return {{InputEvent::Type::PointerDown, card}};
    if (f < 100) {
      const float t = static_cast<float>(f) / 100.0f;
      // One and a half sine turns over 100 frames: right at about frame 17, left at 50, right
      // again at 83. On a 540 pixel wide screen each peak is about 173 pixels from the start.
      const float sway = std::sin(t * 6.2831853f * 1.5f) * width * 0.32f;
      if (vertical) return {{InputEvent::Type::PointerMove, card + Vec2{0, sway}}};
      return {{InputEvent::Type::PointerMove, card + Vec2{sway, width * 0.05f * t}}};
    }
    if (f == 100) {
      // The last sway frame is back near the start, so this release lands about a third of the
      // width away from it in a single frame.
      if (vertical) return {{InputEvent::Type::PointerUp, card + Vec2{0, -width * 0.3f}}};
      // At a width of 540 this is about 227 pixels to the left for an answer, or 11 to the right
      // for a spring-back. The move goes ahead of the release so that the finger is already there
      // when it lifts.
      const Vec2 at = card + Vec2{answerThisCycle ? -width * 0.42f : width * 0.02f, 0};
      return {{InputEvent::Type::PointerMove, at}, {InputEvent::Type::PointerUp, at}};
    }
    // Frames 101 to 119 send nothing, which leaves the scene time to settle before the next press.
    return {};
  }
};
}  // namespace

GameSceneFigures MeasureGameScene(int frames, const GameSceneScreen& screen) {
  GameSceneFigures out;
  char pattern[] = "/tmp/li_bench_scene_XXXXXX";
  // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable array.
  if (!mkdtemp(pattern)) return out;
  const fs::path dir = pattern;
  if (!screen.framebufferAcceleration)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  {
    // The enclosing block ends the host's life before the hint is reset and its data folder
    // deleted.
    GameHost host;
    GameHostOptions options;
    options.widthPx = screen.widthPx;
    options.heightPx = screen.heightPx;
    options.headless = true;
    options.dataDir = dir;
    options.memoryStores = true;
    if (!host.Init(options)) return out;
    World& world = host.world();
    if (screen.pastTutorial || screen.collection)
      UserDataManager::SeedProfile(GameServices::getInstance(world)->profileStore(),
                                   screen.collection ? 9 : 1, true);
    world.LoadScene(screen.collection ? "TitleScene" : "GameScene");
    // Until the first card can be held, drawn as the scene appears under the fade (or the
    // collection is open over the title).
    for (int i = 0; i < 600 && screen.collection; ++i) {
      host.PumpEvents();
      world.Step();
      host.Draw();
      if (i == 30) world.FindNode("CharacterBtn")->GetComponent<Button>()->Click();
      // The collection has no ready flag to wait for here, so it gets a fixed 61 frames after the
      // click.
      if (i > 90) break;
    }
    // Stops at the first card that can be held, or after 600 frames. The nodes are looked up anew
    // on each pass because neither the control nor its card need exist yet.
    for (int i = 0; i < 600 && !screen.collection; ++i) {
      host.PumpEvents();
      world.Step();
      host.Draw();
      Node* control = world.FindNode(CardControl::kObjectName);
      Node* card =
          control ? control->GetComponent<CardControl>()->nowPlayingCardObj.get() : nullptr;
      if (card && card->GetComponent<DeckCard>()->isCanControl) break;
    }
    const ScreenSize s = world.screen();
    const Script script{
        {s.widthPx * 0.5f, s.heightPx * 0.55f}, static_cast<float>(s.widthPx), screen.collection};
    std::vector<double> updateUs, renderUs, totalUs;
    DrawList list, last;
    for (int i = 0; i < frames; ++i) {
      // Even cycles spring back and odd ones answer, so the first answering release falls on frame
      // 220.
      const int cycle = i / 120;
      // Events are queued before the clock starts; only their handling counts as update time.
      for (const InputEvent& e : script.EventsFor(i, cycle % 2 == 1)) host.platform().Push(e);
      const auto a = WallClock::now();
      host.PumpEvents();
      world.Step();
      const auto b = WallClock::now();
      host.Draw();
      const auto c = WallClock::now();
      // Untimed: whether a composed group changed, by the renderer's rule (its items differ).
      SceneDraw::Build(world, list);
      // Groups are compared by position, and the break counts a frame once however many differ. On
      // the first frame the previous list is empty, so a composed group there counts as changed.
      for (std::size_t g = 0; g < list.composed.size(); ++g)
        if (g >= last.composed.size() || list.composed[g].items != last.composed[g].items) {
          ++out.framesComposing;
          break;
        }
      std::swap(list, last);
      updateUs.push_back(Us(a, b));
      renderUs.push_back(Us(b, c));
      totalUs.push_back(Us(a, c));
    }
    // Read before the empty scene replaces this one; without a run node, as over the title, the
    // count is 0.
    Node* run = world.FindNode(GameRun::kObjectName);
    out.answers = run ? run->GetComponent<GameRun>()->answerCount() : 0;

    // Side by side: an empty scene's step, and a frame that only clears and presents.
    world.RegisterScene("Empty", [](World&, Node&) {});
    world.LoadScene("Empty");
    // An untimed step keeps the scene change out of the baseline samples.
    world.Step();
    std::vector<double> bareStepUs, clearUs;
    SDL_Renderer* r = host.platform().renderer();
    for (int i = 0; i < frames; ++i) {
      const auto a = WallClock::now();
      world.Step();
      const auto b = WallClock::now();
      SDL_SetRenderDrawColor(r, 31, 78, 90, 255);
      SDL_RenderClear(r);
      SDL_RenderPresent(r);
      const auto c = WallClock::now();
      bareStepUs.push_back(Us(a, b));
      clearUs.push_back(Us(b, c));
    }
    out.frames = frames;
    out.updateMedianUs = Percentile(updateUs, 0.5);
    out.updateP99Us = Percentile(updateUs, 0.99);
    out.renderMedianMs = Percentile(renderUs, 0.5) / 1000.0;
    // 16667 microseconds is one frame at 60 per second, held against update and render together.
    out.framesOver16ms = static_cast<int>(
        std::count_if(totalUs.begin(), totalUs.end(), [](double us) { return us > 16667; }));
    const double bare = Percentile(bareStepUs, 0.5), clear = Percentile(clearUs, 0.5);
    // A baseline of 0 gives a ratio of 0 instead of a division by zero; 300 microseconds against
    // 20 would give 15.
    out.updateVsBareStep = bare > 0 ? out.updateMedianUs / bare : 0;
    out.renderVsClearPresent = clear > 0 ? Percentile(renderUs, 0.5) / clear : 0;
    out.ok = true;
  }
  // Goes back to the environment's value or SDL's default, so later measurements do not inherit
  // the override.
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return out;
}
