// The turn loop of one run: the opening, and after every answer the day count, the gauge
// change, the save and the decision of what comes next (a clue, the rebirth offer or game
// over, victory, an islander's death, a magic item, or the next situation card).
//
// It reaches the screen only through RunPorts, so the same rules drive the game scene, the
// simulator and the tests.
#pragma once

#include "common/Enums.h"
#include "persistence/SavedRun.h"
#include "run/RunPorts.h"

class CharacterManager;
class ParseDataManager;
class PlayerDataManager;
class PlayingDataSaveManager;
class SituationInformation;
class SituationManager;
class StateManager;
class UniformRandom;
class UserDataManager;

class ProgressManager {
 public:
  struct Deps {
    const ParseDataManager& tables;
    UserDataManager& userData;
    PlayerDataManager& playerData;
    PlayingDataSaveManager& saveMng;
    CharacterManager& characterMng;
    SituationManager& situationMng;
    StateManager& stateMng;
    UniformRandom& random;
  };
  ProgressManager(const Deps& deps, const RunPorts& ports);

  // Scene start: InitData(), then InitProgress().
  void Start() {
    InitData();
    InitProgress();
  }
  void InitData();
  void InitProgress();
  void ResumeProgress();
  void GenerateProgress();

  // Every card reports its answer here (special cards pass NONE).
  void PlayingCardChoiceAnswer(eCardChoiceStateType choiceType);
  // The side on which the card is held changed.
  void PlayingCardChoiceHoldState(eCardChoiceStateType type);
  // The clue card found the last clue and the real ending has not been seen.
  void GameRealEnding();
  void NextProgress(eCardChoiceStateType choiceType, bool isPlayingDataResume);

  void SetTutorialSituation();
  void SetIntroSituation();

  const RunPorts& ports() const { return ports_; }

 private:
  void ChangeState(const SituationInformation& answered, eCardChoiceStateType choiceType);
  void DayChange();
  void SpawnClueItemCard(int clueId);
  void SpawnRebirthMagicItemCard();
  void SpawnMagicItemCard();
  void ShowMagicItemTexts(eMagicItemCardType type);
  void KillRandomCharacter();
  void GameOver();
  void GameClear();
  // Fills the result fields and banks the run into the profile.
  void FinishRun(bool isWin);
  void EndingPoster(eEndingType type);

  Deps d_;
  RunPorts ports_;
  SavedRun resumed_;  // the saved run InitData() loaded: ResumeProgress() deals from it
};

// Name-line labels of the three tutorial cards.
namespace TutorialLabels {
inline constexpr const char* kLeft = "왼쪽 넘기기 튜토리얼";
inline constexpr const char* kRight = "오른쪽 넘기기 튜토리얼";
inline constexpr const char* kStats = "스텟설명 튜토리얼";
}  // namespace TutorialLabels
