// The in-game HUD as the turn loop drives it: the gauges and their advice dots, the survivor
// count, the game-over look, the ending poster and the bottom panel. BuildGameHud
// (shell/hud/GameHud.h) makes it; the scene calls InitHud once the saved run is loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "run/RunPorts.h"

class BottomPanelUi;
class CharacterManager;
class PlayerDataManager;
class StateUi;
class SurviveCntUi;

class UIManager final : public Component, public IGameHud {
 public:
  Node* uiCanvusObj = nullptr;
  Node* cardDeckUiObj = nullptr;
  Node* stateUiObj = nullptr;
  Node* questionTextUiObj = nullptr;
  Node* charcterNameUiObj = nullptr;
  Node* surviveCntUiObj = nullptr;
  Node* bottomPanelUiObj = nullptr;
  const CharacterManager* castCharacterMng = nullptr;  // set by the scene once the run is built
  std::function<void()> onChangeResultScene;           // the director's move to the results
  PlayerDataManager* playerData = nullptr;
  uint32_t fontId = 1;
  ISoundPlayer* sound = nullptr;  // the ending poster's music

  // Start-up, before the first card: the gauges at the saved values, the survivor count,
  // the tall-screen offsets and the card widget's size for the camera. The layout is worked
  // out from the places the builder gave, so it applies once however often this runs, and
  // again from those places when the screen changes size.
  void InitHud();
  void Update(float dtSec) override;

  // IGameHud.
  void HideAllAdviceDot() override;
  void ChangeGaugeStateAdviceDotUi(const SituationInformation& situInfo,
                                   eCardChoiceStateType holdType) override;
  void ChangeGaugeStateUi(eStateType type, float value, bool isAction) override;
  void RenewSurviveCntUi() override;
  void GameOver(eGameOverType gameOverType) override;
  void GenerateEndingPoster(eEndingType endingType) override;
  void GenerateNewClueCollectionUi(const std::vector<int>& clueIds) override;

  // One gauge's dot: dot or arrow by the magnifying glasses held, then shown or hidden.
  void ChangegGaugeStateUiShowAdviceDot(eStateType type, bool isShow, int changeNum);

  StateUi* stateUi() const;
  SurviveCntUi* surviveCntUi() const;
  BottomPanelUi* bottomPanelUi() const;

 private:
  void ApplyScreenLayout();
  void ApplyTallScreenLayout();
  void FitCardDeckUi();
  // Where the builder put the widgets the layout moves.
  struct BuiltLayout {
    Vec2 survivor, stateRow, question, speaker, cardSize;
  };
  BuiltLayout built_;
  bool layoutApplied_ = false;
  uint64_t screenGeneration_ = 0;
};
