/*
 * Tests the parts around the game itself: sound, objects that outlive a scene, the fade between
 * scenes, the splash, and the widgets of the interface. Each test builds its own World, adds nodes
 * and components, and moves time on with Step, since component starts and scene loads take effect
 * there, while pointer input acts at once. Sound is checked through RecordingAudio, which writes
 * down the calls it receives, so the tests compare the order of calls and need no audio device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Clips.h"
#include "common/KeyValueStore.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "shell/BtnCtrl.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SetDontDestroyOnLoad.h"
#include "shell/Singleton.h"
#include "shell/SoundManager.h"
#include "shell/SplashObj.h"
#include "shell/SyncOpacity.h"
#include "shell/TranslateManager.h"
#include "shell/UiVisibleCon.h"

namespace {
// Each call adds one entry to the log in the order received. HasClip answers yes to any name, so
// no sound is held back for a missing clip.
class RecordingAudio final : public AudioBackend {
 public:
  void PlayMusic(std::string_view clip) override { log.push_back("play " + std::string(clip)); }
  void StopMusic() override { log.push_back("stop"); }
  void PauseMusic() override { log.push_back("pause"); }
  void ResumeMusic() override { log.push_back("resume"); }
  void PlayEffect(std::string_view clip) override { log.push_back("sfx " + std::string(clip)); }
  bool HasClip(std::string_view) const override { return true; }
  std::vector<std::string> log;
};

void StepFor(World& w, float seconds) {
  // A second is 60 steps. Adding 0.5 rounds to the nearest step, so a product that falls just
  // short of 18 still gives 18 and not 17.
  const int steps = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int i = 0; i < steps; ++i) w.Step();
}

TEST(SoundManager, StartsWithTheTitleMusicPausedAndFollowsTheMuteRules) {
  World world;
  RecordingAudio audio;
  SoundManager& sound = world.keptRoot().AddChild("SoundManager").AddComponent<SoundManager>(audio);
  EXPECT_EQ(SoundManager::existing(world), &sound);
  // Both entries are there before the first step: the title music is put on and at once held back
  // until UnPause_Bgm.
  EXPECT_EQ(audio.log, (std::vector<std::string>{"play title_Bgm", "pause"}));
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Paused);
  sound.UnPause_Bgm();
  EXPECT_EQ(audio.log.back(), "resume");

  // Muting the music pauses it and leaves the effects alone; a clip put on meanwhile waits
  // and starts from its beginning when the music comes back.
  sound.ChangeMute(true);
  // Cleared after the muting, so its own pause is not part of the next comparison.
  audio.log.clear();
  sound.PlaySfx(Clips::click_sfx);
  sound.UnPause_Bgm();  // the focus coming back does not unmute
  sound.Stop_Bgm();
  // While muted this only notes the clip; the backend hears of it when the mute ends.
  sound.PlayBgm(Clips::gamescene_Bgm);
  EXPECT_EQ(audio.log, (std::vector<std::string>{"sfx click_sfx", "stop"}));
  EXPECT_EQ(sound.musicClip(), "gamescene_Bgm");
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Paused);
  audio.log.clear();
  sound.ChangeMute(false);
  // A play and not a resume, because this clip has never been started.
  EXPECT_EQ(audio.log, std::vector<std::string>{"play gamescene_Bgm"});
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Playing);
  // Muted and back without a new clip: it resumes where it was.
  sound.ChangeMute(true);
  sound.ChangeMute(false);
  EXPECT_EQ(audio.log, (std::vector<std::string>{"play gamescene_Bgm", "pause", "resume"}));

  // Muting the effects leaves the music alone.
  audio.log.clear();
  sound.ChangeSfxMute(true);
  sound.PlaySfx(Clips::click_sfx);
  sound.Pause_Bgm();
  EXPECT_EQ(audio.log, std::vector<std::string>{"pause"});
  sound.ChangeSfxMute(false);
  // click_sfx has already sounded in this step, near the top of the test, and would be dropped as
  // a repeat without a new step.
  world.Step();
  sound.PlaySfx(Clips::click_sfx);
  EXPECT_EQ(audio.log.back(), "sfx click_sfx");

  // A second sound player does not take over.
  RecordingAudio other;
  // It sits in the scene and not under the kept root, yet existing() goes on returning the first
  // one.
  world.sceneRoot().AddChild("Second").AddComponent<SoundManager>(other);
  EXPECT_EQ(SoundManager::existing(world), &sound);
}

TEST(SoundManager, AnEffectPlaysOncePerStep) {
  World world;
  RecordingAudio audio;
  SoundManager& sound = world.keptRoot().AddChild("SoundManager").AddComponent<SoundManager>(audio);
  // Starts a fresh step, so that the calls below fall together into one.
  world.Step();
  audio.log.clear();
  sound.PlaySfx(Clips::cardSelect_sfx);
  sound.PlaySfx(Clips::cardChoice_sfx);  // another clip in the same step sounds too
  sound.PlaySfx(Clips::cardSelect_sfx);  // the same one again does not
  world.Step();
  sound.PlaySfx(Clips::cardSelect_sfx);  // the next step's does
  EXPECT_EQ(audio.log, (std::vector<std::string>{"sfx cardSelect_sfx", "sfx cardChoice_sfx",
                                                 "sfx cardSelect_sfx"}));
}

TEST(SoundManager, StartsWithTheStoredFlagsAndStoresTheirChanges) {
  struct Case {
    bool music, effects;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << c.music << c.effects);
    World world;
    // The services must be there before the sound player starts, as that is where it finds the
    // stored flags.
    UserDataManager& profile = GameServices::Create(world, {"", 1, true}).userData();
    profile.ChangeIsSoundOn(c.music, true);
    profile.ChangeIsSfxMuteOn(c.effects, true);
    RecordingAudio audio;
    SoundManager& sound =
        world.keptRoot().AddChild("SoundManager").AddComponent<SoundManager>(audio);
    // The flags reach the sound player with this step; until then it has its defaults.
    world.Step();
    EXPECT_EQ(sound.isMute, c.music);
    EXPECT_EQ(sound.isSfxMute, c.effects);
    sound.PlaySfx(Clips::click_sfx);
    sound.UnPause_Bgm();
    // The title music was put on and paused before the flags were read.
    std::vector<std::string> heard{"play title_Bgm", "pause"};
    if (!c.effects) heard.push_back("sfx click_sfx");
    if (!c.music) heard.push_back("resume");
    EXPECT_EQ(audio.log, heard);

    // Each flag is turned to its opposite, so a value that merely stayed as it was would fail the
    // checks below.
    sound.ChangeMute(!c.music);
    sound.ChangeSfxMute(!c.effects);
    EXPECT_EQ(profile.isMuteOn, !c.music);
    EXPECT_EQ(profile.isSfxMuteOn, !c.effects);
    // The store keeps the mute flags as 1 and 0, so a case that began muted must now read 0.
    EXPECT_EQ(profile.store().GetInt("user_ismuteon"), c.music ? 0 : 1);
    EXPECT_EQ(profile.store().GetInt("user_issfxmuteon"), c.effects ? 0 : 1);
  }
}

class Counter final : public Singleton<Counter> {
 public:
  static constexpr const char* kTypeName = "Counter";
  int value = 0;
};

TEST(Singleton, OneInstanceAcrossSceneLoads) {
  World world;
  world.RegisterScene("A",
                      [](World&, Node& root) { root.AddChild("Counter").AddComponent<Counter>(); });
  world.RegisterScene("B", [](World&, Node&) {});
  // No scene has made a Counter yet, so this first call creates it, on a node that is kept across
  // loads.
  Counter* first = Counter::getInstance(world);
  first->value = 7;
  EXPECT_EQ(Counter::getInstance(world), first);
  EXPECT_TRUE(world.IsKept(first->node()));
  world.LoadScene("A");  // brings a second copy, which destroys its own node
  world.Step();
  world.Step();
  EXPECT_EQ(Counter::getInstance(world), first);
  // The 7 written before the load shows that the same object is still there and was not replaced
  // by an equal one.
  EXPECT_EQ(first->value, 7);
  EXPECT_EQ(world.sceneRoot().Find("Counter"), nullptr);
  world.LoadScene("B");
  world.Step();
  EXPECT_EQ(Counter::getInstance(world)->value, 7);

  // Another world (a second host in the same process) has its own.
  World other;
  Counter* second = Counter::getInstance(other);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->value, 0);
  EXPECT_EQ(Counter::getInstance(world), first);
}

// Carries a number so that two nodes of the same name can be told apart.
class Marker final : public Component {
 public:
  int id = 0;
};

TEST(SetDontDestroyOnLoad, TheFirstCopyByNameSurvives) {
  World world;
  int made = 0;
  // Both scenes build a node with the same name, numbered in order of making. The counter is
  // captured by reference, so it runs on across the loads.
  const auto build = [&made](World&, Node& root) {
    Node& n = root.AddChild("Keeper");
    n.AddComponent<Marker>().id = ++made;
    n.AddComponent<SetDontDestroyOnLoad>();
  };
  world.RegisterScene("A", build);
  world.RegisterScene("B", build);
  world.LoadScene("A");
  world.Step();
  world.LoadScene("B");
  world.Step();
  world.Step();
  Node* keeper = world.FindNode("Keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_TRUE(world.IsKept(*keeper));
  // The copy from scene A is number 1. That made reaches 2 shows that scene B did build its own,
  // which was then removed.
  EXPECT_EQ(keeper->GetComponent<Marker>()->id, 1);
  EXPECT_EQ(world.sceneRoot().Find("Keeper"), nullptr);
  EXPECT_EQ(made, 2);
}

TEST(SceneChangeEffectCanvas, BlackExactlyAtHalfAndSceneLoadsThere) {
  World world;
  std::vector<std::pair<std::string, uint64_t>> loads;
  // Notes the step at which the scene is built, so the load can be placed exactly within the fade.
  world.RegisterScene("Next", [&loads](World& w, Node&) {
    loads.push_back({"Next", w.stepCount()});
  });
  SceneChangeEffectCanvas& fade = SceneChangeEffectCanvas::Create(world);
  EXPECT_EQ(&SceneChangeEffectCanvas::Create(world), &fade);
  world.Step();
  const uint64_t startStep = world.stepCount();
  // The 1.2 s split into 0.6 s towards black and 0.6 s back, which is 36 steps each.
  EXPECT_TRUE(fade.FadeToScene("Next", 1.2f));
  StepFor(world, 0.3f);
  // Halfway to black a linear fade would stand at 0.5; a quadratic ease-out gives 1 - 0.5 * 0.5 =
  // 0.75.
  EXPECT_NEAR(fade.alpha(), 0.75f, 0.02f);       // the default ease is ahead of linear
  EXPECT_FALSE(fade.FadeToScene("Next", 1.2f));  // a second press during the fade: ignored
  EXPECT_TRUE(fade.leaving());
  StepFor(world, 0.3f);
  EXPECT_NEAR(fade.alpha(), 1.0f, 1e-5);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].second - startStep, 36u);  // at 0.6 s, as the screen turns black
  StepFor(world, 0.6f);
  // At the end the image is switched off and not just made transparent.
  EXPECT_FALSE(fade.blackImg->activeSelf());
  EXPECT_EQ(fade.alpha(), 0.0f);
  EXPECT_TRUE(world.IsKept(fade.node()));  // the fade outlives the load
  EXPECT_EQ(loads.size(), 1u);             // the scene left once
  EXPECT_FALSE(fade.leaving());
}

TEST(SplashObj, SavedRunGoesStraightToTheGame) {
  for (bool saved : {false, true}) {
    World world;
    GameServices* services = &GameServices::Create(world, {"", 1, true});
    // Written before the splash scene is loaded, because the splash picks the next scene from it.
    services->profileStore().SetInt(PlayingDataSaveManager::kIsPlayingKey, saved ? 1 : 0);
    std::string loaded;
    // The name is captured by value, as the loop variable moves on before a scene is built; loaded
    // is shared, so the last scene built is the one it names.
    for (const char* name : {"GameScene", "TitleScene"})
      world.RegisterScene(name, [&loaded, name](World&, Node&) { loaded = name; });
    world.RegisterScene(
        "Splash", [](World&, Node& root) { root.AddChild("Splash").AddComponent<SplashObj>(); });
    world.LoadScene("Splash");
    // One step brings the splash in, the next lets its own scene change take place.
    world.Step();
    world.Step();
    EXPECT_EQ(loaded, saved ? "GameScene" : "TitleScene");
  }
}

// Adds a child with a rectangle placed relative to its parent. Graphics and behaviour are left to
// the caller.
Node& Widget(Node& parent, const char* name, Vec2 pos, Vec2 size) {
  Node& n = parent.AddChild(name);
  auto& rt = n.AddComponent<RectTransform>();
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return n;
}

TEST(Widgets, VisibilityOpacityTranslationAndPress) {
  World world;
  world.SetScreen({1242, 2208});
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& panel = Widget(canvas, "Panel", {0, 0}, {600, 600});
  Image& panelImage = panel.AddComponent<Image>();
  Node& label = Widget(panel, "Label", {0, 0}, {400, 100});
  Text& text = label.AddComponent<Text>();
  text.text = "안녕";
  Node& button = Widget(panel, "Button", {0, -200}, {300, 100});
  button.AddComponent<Image>();
  BtnCtrl& hold = button.AddComponent<BtnCtrl>();

  // Hide and show a tree by its graphics.
  auto& visible = panel.AddComponent<UiVisibleCon>();
  visible.Hide();
  // Hiding switches off the graphics and leaves the nodes active, which is why the enabled flags
  // are checked here.
  EXPECT_FALSE(panelImage.enabled);
  EXPECT_FALSE(text.enabled);
  visible.Show();
  EXPECT_TRUE(text.enabled);

  // Children follow the parent's alpha.
  panel.AddComponent<SyncOpacity>();
  // Lets the new component start before the alpha is changed, so that the next step has a change
  // to pass on.
  world.Step();
  panelImage.color.a = 0.25f;
  world.Step();
  EXPECT_FLOAT_EQ(text.color.a, 0.25f);
  EXPECT_FLOAT_EQ(button.GetComponent<Image>()->color.a, 0.25f);

  // The press flag of a held button; the pointer is over a widget there.
  const Vec2 onButton{621, 1104 + 200};  // top left origin
  EXPECT_TRUE(UiLayout::IsPointerOverWidget(world, onButton));
  // The panel covers x 321 to 921 and y 804 to 1404, so this corner is outside it. The canvas
  // covers the whole screen but has no graphic and does not count.
  EXPECT_FALSE(UiLayout::IsPointerOverWidget(world, {20, 20}));
  world.FeedInput({InputEvent::Type::PointerDown, onButton, Key::None});
  EXPECT_TRUE(hold.isBtnDown);
  world.FeedInput({InputEvent::Type::PointerUp, onButton, Key::None});
  EXPECT_FALSE(hold.isBtnDown);

  // World to canvas: the camera's centre is the middle of the screen.
  TranslateManager* translate = TranslateManager::getInstance(world);
  const Vec2 centre = translate->WorldPosToCanvasPos({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 621);
  EXPECT_FLOAT_EQ(centre.y, 1104);
  const Vec2 up = translate->WorldPosToCanvasPos({0, 1, 0});  // one unit is 100 pixels here
  // Here y grows upwards, unlike the pointer's: one unit above the centre is 1104 + 100 = 1204.
  EXPECT_NEAR(up.y, 1204, 1e-3);
}

TEST(Widgets, ButtonClicksOnlyWhenReleasedOverIt) {
  World world;
  world.SetScreen({1242, 2208});
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& node = Widget(canvas, "Button", {0, 0}, {300, 100});
  node.AddComponent<Image>();
  int clicks = 0;
  node.AddComponent<Button>().onClick = [&clicks] { ++clicks; };
  const Vec2 on{621, 1104}, off{20, 20};
  // Both rounds press on the button; the second drags off before letting go, so one click in total
  // is right.
  for (Vec2 release : {on, off}) {
    world.FeedInput({InputEvent::Type::PointerDown, on, Key::None});
    world.FeedInput({InputEvent::Type::PointerMove, release, Key::None});
    world.FeedInput({InputEvent::Type::PointerUp, release, Key::None});
  }
  EXPECT_EQ(clicks, 1);
}
}  // namespace

#include "content/AssetManager.h"
#include "shell/SettingPanelUi.h"

namespace {
// Wires a settings panel with two toggles to a profile and a sound player. A toggle that is on
// means audible, the opposite of the stored mute flag, and a change goes through the panel to the
// sound player and on into the profile.
TEST(SettingPanelUi, TogglesShowTheStoredFlagsAndSwitchTheSound) {
  World world;
  world.SetScreen({1242, 2208});
  GameServices* services = &GameServices::Create(world, {"", 1, true});
  // The pictures are looked up by these names, and the atlas must be known to the assets before
  // the panel starts.
  const uint32_t ui =
      world.atlases().AddAtlas("ingame", 64, 64,
                               std::vector<SpriteInfo>{{"btn_sound_on", 0, 0, 8, 8},
                                                       {"btn_sound_off", 8, 0, 8, 8},
                                                       {"btn_sfx_on", 16, 0, 8, 8},
                                                       {"btn_sfx_off", 24, 0, 8, 8}});
  services->assets().inGameUiAtlas = ui;
  UserDataManager& profile = services->userData();
  // Whatever the method is called, true here means muted: isMuteOn ends up set.
  profile.ChangeIsSoundOn(true, true);  // a start with the music muted
  RecordingAudio audio;
  SoundManager& sound = world.keptRoot().AddChild("SoundManager").AddComponent<SoundManager>(audio);
  audio.log.clear();

  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& panel = Widget(canvas, "SettingPanel", {0, 0}, {800, 300});
  const auto toggle = [&](const char* name, Vec2 at) -> Toggle& {
    Node& n = Widget(panel, name, at, {200, 200});
    Toggle& t = n.AddComponent<Toggle>();
    // The panel shows a state by changing the sprite of this image, so each toggle needs one.
    t.graphic = &n.AddComponent<Image>();
    return t;
  };
  SettingPanelUi& settings = panel.AddComponent<SettingPanelUi>();
  // Both toggles have to be in place before the first step, when the panel starts and shows the
  // stored flags on them.
  settings.bgmToggle = &toggle("Bgm", {-200, 0});
  settings.sfxToggle = &toggle("Sfx", {200, 0});
  world.Step();
  const auto picture = [&](const Toggle* t) {
    return world.atlases().Info(t->graphic->sprite)->name;
  };
  EXPECT_FALSE(settings.bgmToggle->isOn);
  EXPECT_EQ(picture(settings.bgmToggle), "btn_sound_off");
  EXPECT_TRUE(settings.sfxToggle->isOn);
  EXPECT_EQ(picture(settings.sfxToggle), "btn_sfx_on");

  // A tap on the music toggle brings the music back.
  sound.Stop_Bgm();
  // Still muted, so the clip is only noted and nothing is played before the tap.
  sound.PlayBgm(Clips::gamescene_Bgm);
  audio.log.clear();
  // The music toggle is centred 200 left of the middle, 621 - 200 = 421, and is 200 wide, so the
  // tap hits its centre.
  world.FeedInput({InputEvent::Type::PointerDown, {421, 1104}, Key::None});
  world.FeedInput({InputEvent::Type::PointerUp, {421, 1104}, Key::None});
  world.Step();
  world.Step();
  EXPECT_TRUE(settings.isBgmOn);
  EXPECT_EQ(picture(settings.bgmToggle), "btn_sound_on");
  // The new clip had not been started, so the tap leads to a play from the beginning and not to a
  // resume.
  EXPECT_EQ(audio.log, std::vector<std::string>{"play gamescene_Bgm"});
  EXPECT_FALSE(profile.isMuteOn);

  // Setting the toggle from code has the same effect as a tap, at once and without a step.
  settings.sfxToggle->SetIsOn(false);
  EXPECT_FALSE(settings.isSfxOn);
  EXPECT_EQ(picture(settings.sfxToggle), "btn_sfx_off");
  EXPECT_TRUE(profile.isSfxMuteOn);
  sound.PlaySfx(Clips::click_sfx);
  settings.bgmToggle->SetIsOn(false);
  // The click is missing because the effects were muted just before; the pause comes from
  // switching the music off again.
  EXPECT_EQ(audio.log, (std::vector<std::string>{"play gamescene_Bgm", "pause"}));
  EXPECT_TRUE(profile.isMuteOn);
}
}  // namespace
