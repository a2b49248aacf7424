// A bot that plays the game as a player would: it waits for the top card to be ready and
// drags it left or right with a real gesture (down, moves, up) sent through the device's
// input path, presses the buttons of the screens between runs, and stops after N answers.
// It asks for a screenshot at the moments worth looking at.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "common/UniformRandom.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"

class World;
class GameRun;
class Node;

class AutoPlayer {
 public:
  AutoPlayer(World& world, int answers, uint64_t seed);

  // Where the bot's input goes (the platform's queue).
  std::function<void(const InputEvent&)> send;

  // Once per step, before the world's step.
  void Step();
  bool done() const { return done_; }
  bool stuck() const { return stuck_; }
  int answers() const { return base_ + current_; }

 private:
  void CountAnswers();
  void PlayCard();
  // The screens between runs: a few steps per screen, as a player looks around and leads on.
  struct ScreenStep {
    enum class Kind : uint8_t { Wait, Capture, Press, Drag, Key } kind;
    std::string name;  // capture label or button name
    Vec2 dragShare;    // Drag: the finger's travel as a share of the screen
    int steps = 0;     // Wait: steps
    ::Key key = ::Key::None;
  };
  void PlanScreen(const std::string& scene);
  void PlayScreen();
  bool PressButton(const std::string& name);
  void Drag(Vec2 from, Vec2 to, int holdSteps, const std::string& captureLabel);
  void CaptureOnce(const std::string& label);

  World& world_;
  int target_;
  UniformRandom random_;
  std::deque<InputEvent> queue_;
  std::deque<std::string> captureAt_;  // a label per queued event ("" for none)
  NodeRef runNode_, controlNode_;      // the game scene's objects, found once per scene
  int base_ = 0, current_ = 0;
  int waitSteps_ = 0;
  int idleSteps_ = 0;
  int finishSteps_ = -1;
  const Node* lastCard_ = nullptr;
  std::set<std::string> captured_;
  std::string screen_;  // the scene the plan is for
  std::deque<ScreenStep> screenPlan_;
  std::string pendingCapture_;
  bool done_ = false, stuck_ = false;
};
