// The managers of one game scene, built in the order the scene builds them: the cast from the
// profile, then the navigation (which picks the first speaker), the stats and the turn loop.
#pragma once

#include "run/CharacterManager.h"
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
  RunSession(const RunWorld& world, const RunPorts& ports);
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;

  // The scene's start: resets the run state, resumes a saved run or deals the first card.
  void Start() { progressMng.Start(); }

  RunPorts ports;
  CharacterManager characterMng;
  SituationManager situationMng;
  StateManager stateMng;
  ProgressManager progressMng;
};
