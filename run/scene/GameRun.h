// The turn loop in the game scene: the component on the object named "ProgressManager", by
// which the cards find it. It owns the run's managers and starts the run when the scene
// starts; the HUD reads the loaded run between the load and the first card.
#pragma once

#include <functional>
#include <memory>

#include "common/Enums.h"
#include "engine/core/Node.h"
#include "run/RunSession.h"

class GameRun final : public Component {
 public:
  static constexpr const char* kObjectName = "ProgressManager";

  // Builds the managers (the cast from the profile, then the navigation, stats, turn loop).
  void Create(const RunWorld& world, const RunPorts& ports);
  // The scene's start: the run's data, the HUD's start-up (onDataLoaded), the first card.
  void Start() override;

  ProgressManager* progressManager() { return session_ ? &session_->progressMng : nullptr; }
  RunSession* session() { return session_.get(); }

  // A card's answer, counted, then handed to the turn loop.
  void PlayingCardChoiceAnswer(eCardChoiceStateType choiceType);
  void GameRealEnding();
  // An answer that leads out of the run (the game-over card's).
  void NoteAnswer() { ++answerCount_; }

  std::function<void()> onDataLoaded;
  // Answers given in this scene, special cards included.
  int answerCount() const { return answerCount_; }

 private:
  std::unique_ptr<RunSession> session_;
  int answerCount_ = 0;
};
