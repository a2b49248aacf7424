// A game-scene canvas with the card widget, the two text lines and the HUD built on it, in a
// plain World (no window). On the reference screen canvas units are pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/scene/CharacterNameText.h"
#include "cards/scene/QuestionText.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"
#include "shell/hud/GameHud.h"
#include "shell/hud/GameHudLayout.h"
#include "shell/hud/StateIcon.h"
#include "shell/hud/StateUi.h"
#include "shell/hud/UIManager.h"

namespace hud_test {
// Tests compute expected layouts from these placements, so a change here shifts their results too.
// The exception is kQuestionPos: its y of 600 is repeated as a plain number in the tall-screen
// test.
inline constexpr Vec2 kCardPos{0, -20};
inline constexpr Vec2 kCardSize{700, 980};
inline constexpr Vec2 kQuestionPos{0, 600};
inline constexpr Vec2 kSpeakerPos{0, -590};
inline constexpr Vec2 kSpeakerSize{700, 80};

// The sprites the HUD asks for, at their drawn sizes.
inline void AddHudAtlases(World& world, bool withBar = true) {
  std::vector<SpriteInfo> ui;
  // All sprites share the corner 0,0. The tests look up names and use drawn sizes, so overlapping
  // in the atlas does no harm.
  const auto add = [&ui](const std::string& name, int w, int h) {
    ui.push_back({name, 0, 0, w, h});
  };
  for (const char* icon : {"icon_food", "icon_mental", "icon_talk", "icon_health"}) {
    add(icon, 170, 170);
    add(std::string(icon) + "_fill", 170, 170);
  }
  add("img_advice_dot", 36, 36);
  add("img_advice_arrow_up", 48, 38);
  add("img_advice_arrow_down", 48, 38);
  add("img_gauge_bar_bg", 1242, 260);
  add("img_survivor_badge", 256, 103);
  add("panel_bottom", 1242, 420);
  for (const char* b : {"btn_sound_on", "btn_sound_off", "btn_sfx_on", "btn_sfx_off"})
    add(b, 150, 150);
  if (withBar) {
    add("btn_setting_bar", 300, 90);
    add("btn_setting_bar_down", 300, 90);
  }
  world.atlases().AddAtlas("ui_ingame", 4096, 2048, ui);
  world.atlases().AddAtlas("ui_endings", 2048, 2048,
                           std::vector<SpriteInfo>{{"img_ending_normal", 0, 0, 992, 1392},
                                                   {"img_ending_real", 0, 0, 992, 1392}});
}

struct HudOptions {
  ScreenSize screen{1242, 2208};
  // Half of the 2208 px height at 100 px per world unit, so the camera shows exactly the reference
  // screen.
  float cameraSize = 11.04f;
  bool sprites = true;
};

class HudScene {
 public:
  // Order matters: the services come first because the cast is built from their user data and
  // random source, and the HUD comes last because it needs the finished canvas nodes.
  explicit HudScene(const HudOptions& options = {}) {
    GameServices& services = GameServices::Create(world, {"", 1, true});
    world.keptRoot().AddChild(SoundManager::kTypeName).AddComponent<SoundManager>(audio);
    cast = std::make_unique<CharacterManager>(services.userData(), services.random());
    world.SetScreen(options.screen);
    world.camera().orthographicSize = options.cameraSize;
    if (options.sprites) AddHudAtlases(world);
    canvas = &world.sceneRoot().AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>().Stretch();
    // The card is a bare rectangle without text, enough for the HUD to measure and resize.
    card = &Line(*canvas, "CardDeckUi", kCardPos, kCardSize, false);
    question = &Line(*canvas, "QuestionText", kQuestionPos, {1000, 200}, true);
    question->AddComponent<QuestionText>();
    speaker = &Line(*canvas, "CharacterNameText", kSpeakerPos, kSpeakerSize, true);
    speaker->AddComponent<CharacterNameText>();
    GameHudRefs refs;
    refs.canvas = canvas;
    refs.cardDeckUiObj = card;
    refs.questionTextUiObj = question;
    refs.charcterNameUiObj = speaker;
    // The HUD works on this member through its address, so tests can change player after
    // construction, and the scene must stay where it was built.
    refs.playerData = &player;
    hud = &BuildGameHud(world, world.sceneRoot().AddChild("UIManager"), refs);
    // Tests that need a certain survivor count put their own manager here before they refresh the
    // HUD.
    hud->castCharacterMng = cast.get();  // the first ten islanders of a fresh profile
  }

  // Neither the row nor the icon is checked for null, so the type must have a gauge in the row.
  StateIcon& Gauge(eStateType type) { return *hud->stateUi()->GetStateIconByType(type); }
  void StepFor(float seconds) {
    // A step counts as 1/60 s. Adding 0.5 rounds to the nearest step, so 0.25 s gives 15 steps and
    // float error cannot drop one. Separate calls round separately.
    const int steps = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < steps; ++i) world.Step();
  }
  // Screen pixels, origin top left.
  void Press(Vec2 p) { world.FeedInput({InputEvent::Type::PointerDown, p, Key::None}); }
  void Move(Vec2 p) { world.FeedInput({InputEvent::Type::PointerMove, p, Key::None}); }
  void Release(Vec2 p) { world.FeedInput({InputEvent::Type::PointerUp, p, Key::None}); }
  void Tap(Vec2 p) {
    // Both events are fed with no Step between them.
    Press(p);
    Release(p);
  }
  RectTransform& Rect(Node* node) { return *node->GetComponent<RectTransform>(); }

  // Members are destroyed in reverse order: the cast goes before the world whose services it was
  // built from, and the world before the audio given to its SoundManager.
  SilentAudio audio;
  World world;
  PlayerDataManager player;
  std::unique_ptr<CharacterManager> cast;
  Node* canvas = nullptr;
  Node* card = nullptr;
  Node* question = nullptr;
  Node* speaker = nullptr;
  UIManager* hud = nullptr;

 private:
  static Node& Line(Node& parent, const char* name, Vec2 pos, Vec2 size, bool text) {
    Node& n = parent.AddChild(name);
    auto& rt = n.AddComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    if (text) n.AddComponent<Text>();
    return n;
  }
};
}  // namespace hud_test
