// The turn loop in the game scene: the component on the object named "ProgressManager". It
// owns the run's managers and starts the run when the scene starts; the HUD reads the loaded
// run between the load and the first card. The cards reach the run through the deck, which
// hands each card the session.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "run/RunSession.h"

class GameRun final : public Component {
 public:
  static constexpr const char* kObjectName = "ProgressManager";

  // Builds the managers (the cast from the profile, then the navigation, stats, turn loop).
  void Create(const RunWorld& world, const RunPorts& ports);
  // The scene's start: the run's data, the HUD's start-up (onDataLoaded), the first card.
  void Start() override;

  RunSession* session() { return session_.get(); }
  // Answers given in this scene, special cards included.
  int answerCount() const { return session_ ? session_->answerCount() : 0; }

  std::function<void()> onDataLoaded;

 private:
  std::unique_ptr<RunSession> session_;
};
