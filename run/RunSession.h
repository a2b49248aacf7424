// The managers of one game scene, built in the order the scene builds them: the cast from the
// profile, then the navigation (which picks the first speaker), the stats and the turn loop.
//
// It is the one way in for a card's answer, whatever the card and whoever plays it (the game
// scene's cards, the simulator, the console, the tests): Answer() applies what answering that
// kind of card does and hands the answer to the turn loop. The session sees every card the
// turn loop deals (the deck's and the card factory's ports pass through it), so the rules of a
// magic item or clue card need nothing from the caller but the side.
#pragma once

#include <memory>
#include <optional>

#include "run/CharacterManager.h"
#include "run/DealtCard.h"
#include "run/ProgressManager.h"
#include "run/RunPorts.h"
#include "run/SituationManager.h"
#include "run/StateManager.h"

class ParseDataManager;
class PlayerDataManager;
class PlayingDataSaveManager;
class UniformRandom;
class UserDataManager;

// The objects that outlive a scene, which every run uses.
struct RunWorld {
  const ParseDataManager& tables;
  UserDataManager& userData;
  PlayerDataManager& playerData;
  PlayingDataSaveManager& saveMng;
  UniformRandom& random;
};

class RunSession {
 public:
  // After the game-over card is answered, the result scene is asked for this much later.
  static constexpr float kResultDelaySec = 1.2f;

  RunSession(const RunWorld& world, const RunPorts& ports);
  ~RunSession();
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;

  // The scene's start: resets the run state, resumes a saved run or deals the first card.
  void Start() { progressMng.Start(); }

  // The card dealt last was answered towards side (LEFT or RIGHT); kind is that card's kind.
  // Situation card: the turn loop takes the side. Islander death: the turn loop goes on.
  // Magic item: left uses it, right passes; then the turn loop goes on. Clue: the clue is
  // unlocked, then the real ending when it was the last one, else the turn loop goes on.
  // Game over: the result scene after kResultDelaySec.
  void Answer(eCardType kind, eCardChoiceStateType side);
  // The situation card is held towards side (NONE: neither); the advice dots follow.
  void Hold(eCardChoiceStateType side);

  // The card the turn loop dealt last; empty before the first deal.
  const std::optional<DealtCard>& dealt() const { return dealt_; }
  // Answers given in this run's scene, special cards included.
  int answerCount() const { return answerCount_; }

 private:
  class DealRecorder;
  std::optional<DealtCard> dealt_;
  std::unique_ptr<DealRecorder> recorder_;  // before ports: they point at it
  RunWorld world_;
  int answerCount_ = 0;

 public:
  RunPorts ports;  // the scene's ports, the deck and the card factory seen through the session
  CharacterManager characterMng;
  SituationManager situationMng;
  StateManager stateMng;
  ProgressManager progressMng;
};
