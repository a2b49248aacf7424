// The title screen, the hub between runs: how much the player has collected, the key count,
// the sound toggle, and the ways on (start or continue a run, the two collections, an ending
// that waits to be seen). It keeps no state: every label is drawn from the profile through
// CollectionProgress, and the key label follows every change of the key count while the
// screen is up.
#pragma once

#include <cstdint>
#include <functional>

#include "common/Enums.h"
#include "engine/core/Node.h"

class Button;
class Image;
class SceneChangeEffectCanvas;
class SoundManager;
class Text;
class Toggle;
class UserDataManager;

class TitleUiCanvas final : public Component {
 public:
  static constexpr const char* kSceneName = "TitleScene";

  // Builds the whole screen under the scene root.
  static void BuildScene(World& world, Node& root, uint32_t fontId);

  // Set up with the scene.
  Text* winCntNumTextObj = nullptr;            // the overall collection rate
  Text* charCollectProgressTextObj = nullptr;  // islanders unlocked / all
  Text* clueCollectProgressTextObj = nullptr;  // clues found / all
  Text* keyCntText = nullptr;
  Toggle* soundToggle = nullptr;
  Button* startBtn = nullptr;
  Button* pendingEndingBtn = nullptr;  // shown while an ending waits
  Button* videoBtn = nullptr;          // shown once a rewarded video can be offered
  Node* canvas = nullptr;              // where the collections open
  uint32_t fontId = 1;
  // Found when the screen starts.
  SceneChangeEffectCanvas* sceneChangeEffectCanvasObj = nullptr;

  void Start() override;
  void Update(float dtSec) override;
  void OnDestroy() override;

  void RenewWinCntNumText();
  void RenewCollectProgressCntTextObj();
  void RenewSoundToggleSpr();
  void RenewKeyCntText();
  void RenewPendingEnding();

  void OnStartBtn();
  void OnClueBtn();
  void OnCharacterBtn();
  void OnSoundToggle();
  void OnPendingEndingBtn();

 private:
  UserDataManager& profile() const;
  SoundManager& sound() const;
  // Grows the title card into a tall screen's extra height.
  void FitCard();

  eEndingType pending_ = TYPE_ENDING_NONE;
  Node* card_ = nullptr;
  uint64_t fittedScreen_ = ~0ull;
};
