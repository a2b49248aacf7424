// What the turn loop drives on screen: the card deck, the texts above the card, the HUD, the
// sound player and the scene director. The game scene implements these with its widgets; the
// simulator and the tests implement them with plain objects. Every call has an empty default,
// so a double overrides only what it looks at.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Clips.h"
#include "common/Enums.h"

class SituationInformation;
class CharacterInformation;
class ClueInformation;

class ICardControl {
 public:
  virtual ~ICardControl() = default;
  // Deals a situation card for the record and its speaker.
  virtual void GeneratePlayingCard(const SituationInformation&, const CharacterInformation&) {}
  // Puts the card's interface layer back at the deck's resting place.
  virtual void SyncUiObj(bool /*isOn*/) {}
};

class ICardDeck {
 public:
  virtual ~ICardDeck() = default;
  virtual void SpawnClueItemCard(const ClueInformation&) {}
  virtual void SpawnMagicItemCard(eMagicItemCardType) {}
  virtual void NpcDie(const CharacterInformation&) {}
  virtual void GameOver(eGameOverType) {}  // deals the game-over card, hides the card back
  virtual void HideBackCardSpr() {}
};

class IQuestionText {
 public:
  virtual ~IQuestionText() = default;
  // The question fades out and comes back, after its own delay, with the string set next.
  virtual void ShowNextText() {}
  virtual void SetQuestionString(const std::string&) {}
  virtual void GameOver() {}
};

class ICharacterNameText {
 public:
  virtual ~ICharacterNameText() = default;
  virtual void ShowNextText() {}
  virtual void ApplyCharacterInfo(const CharacterInformation&) {}
  virtual void SetNameStringData(const std::string&) {}
};

class IGameHud {
 public:
  virtual ~IGameHud() = default;
  virtual void HideAllAdviceDot() {}
  virtual void ChangeGaugeStateAdviceDotUi(const SituationInformation&, eCardChoiceStateType) {}
  // value is the gauge / 100; animate tells whether the change is shown as an animation.
  virtual void ChangeGaugeStateUi(eStateType, float /*value*/, bool /*animate*/) {}
  virtual void RenewSurviveCntUi() {}
  virtual void GameOver(eGameOverType) {}
  virtual void GenerateEndingPoster(eEndingType) {}
  virtual void GenerateNewClueCollectionUi(const std::vector<int>& /*clueIds*/) {}
};

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySfx(std::string_view /*clip*/) {}
  virtual void PlayBgm(std::string_view /*clip*/) {}
  virtual void Stop_Bgm() {}
};

class IGameDirector {
 public:
  virtual ~IGameDirector() = default;
  virtual void GameOver() {}           // stops the music, darkens the scene
  virtual void ChangeResultScene() {}  // fades out and loads the result scene
  // Runs the step once after the delay, on the game's clock. Doubles may run it at once.
  virtual void RunAfter(float delaySec, std::function<void()> step) {
    (void)delaySec;
    step();
  }
};

struct RunPorts {
  ICardControl* cardControl = nullptr;
  ICardDeck* cardDeck = nullptr;
  IQuestionText* questionText = nullptr;
  ICharacterNameText* characterNameText = nullptr;
  IGameHud* hud = nullptr;
  ISoundPlayer* sound = nullptr;
  IGameDirector* director = nullptr;

  // A RunPorts whose unset entries point at shared do-nothing objects.
  RunPorts WithDefaults() const;
};
