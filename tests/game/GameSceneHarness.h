// The real game, headless, driven step by step: input goes onto SDL's queue as a finger's
// touches and keys (the path a device's input takes), the world steps at 1/60 s, and a PNG of
// the frame can be written into the test output folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/GameHost.h"
#include "common/Enums.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

class CardControl;
class DeckCard;
class GameRun;
class PlayerDataManager;
class RunSession;
class UIManager;
class UserDataManager;
class World;
class Node;

// Keeps the effects played, in order, with the world's step each played in (the harness sets
// the world).
class EffectLog final : public AudioBackend {
 public:
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void PlayEffect(std::string_view clip) override {
    effects.emplace_back(clip);
    steps.push_back(world ? world->stepCount() : 0);
  }
  bool HasClip(std::string_view) const override { return true; }
  int Count(std::string_view clip) const {
    int n = 0;
    for (const std::string& e : effects) n += e == clip;
    return n;
  }
  void Clear() {
    effects.clear();
    steps.clear();
  }
  std::vector<std::string> effects;
  std::vector<uint64_t> steps;
  const World* world = nullptr;
};

class GameSceneHarness {
 public:
  struct Options {
    int widthPx = 540;
    int heightPx = 960;
    uint64_t seed = 7;
    bool tutorialSeen = true;      // false: a first start (the tutorial opens the run)
    int wins = 1;                  // 0 opens with the introduction
    EffectLog* effects = nullptr;  // set: the sound goes here instead of the mixer
  };
  // What the pointer gestures are made with.
  enum class Pointer { Finger, Mouse };
  Pointer pointer = Pointer::Finger;

  // A fresh profile in its own folder.
  explicit GameSceneHarness(const Options& options);
  // Another start on the same folder (a restart of the program).
  GameSceneHarness(const Options& options, const std::filesystem::path& dataDir);
  ~GameSceneHarness();

  bool ok() const { return ok_; }
  World& world();
  GameHost& host() { return *host_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Loads the scene and steps until it is the active one.
  void Load(const std::string& scene);
  void Step(int steps = 1);
  void StepSec(float sec) { Step(static_cast<int>(sec * 60 + 0.5f)); }
  // Steps until the top card can be picked up (false after maxSec).
  bool WaitForControllableCard(float maxSec = 5);

  // A finger: down, moves to offset (screen pixels) over a few steps, and up unless held.
  void Drag(Vec2 offsetPx, bool release = true, int moves = 10);
  // The finger that is down moves on by delta (screen pixels) over a few steps.
  void MoveBy(Vec2 deltaPx, int moves = 6);
  void Release();
  void Key(::Key key);
  // Taps the middle of the named widget (a button, say); false when there is none.
  bool TapWidget(const char* nodeName);
  // Taps the middle of that widget; false when it has no rectangle.
  bool TapNode(Node& widget);
  // Puts one event on the device's queue; Pump() hands the queue to the world without a step.
  void Send(const InputEvent& e);
  void Pump();
  // Drags the top card far to one side and lets go; false when no card took it.
  bool Answer(eCardChoiceStateType side);
  // Empties a gauge that one side of the top card cannot lift from 0 and answers that side;
  // false when neither side would, or no card took it.
  bool AnswerFatally();

  // The scene's objects.
  CardControl& control();
  Node* topCard();
  DeckCard* topDeckCard();
  GameRun& run();
  RunSession& session();
  PlayerDataManager& playerData();  // the run's gauges and counters
  UserDataManager& profile();
  UIManager& hud();
  std::string TextOf(const char* nodeName);

  // A widget's laid-out rectangle on the screen, in pixels with y down (the layout runs first).
  struct ScreenBox {
    float left, top, right, bottom;
  };
  ScreenBox BoxOnScreen(Node& widget);

  // Draws and writes name.png into the test output folder.
  void Shot(const std::string& name);

 private:
  void Init(const Options& options);
  Vec2 TopCardScreen();

  std::unique_ptr<TempDir> tempDir_;
  std::filesystem::path dataDir_;
  std::unique_ptr<GameHost> host_;
  Vec2 fingerAt_;
  bool ok_ = false;
};
