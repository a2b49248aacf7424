/*
 * Runs the game without a window and plays it as a user would: gestures and keys become queued
 * events, and stepping hands them to the world and moves its time on. A scene has to be loaded
 * before the accessors are used, because run, control and hud dereference the node they find by
 * name. The lookups are repeated at each call, so they follow a change of scene or card. Drag,
 * MoveBy and Release share the finger's last position, which lets a held gesture continue across
 * calls.
 */
#include "game/GameSceneHarness.h"

#include <gtest/gtest.h>

#include <system_error>

#include "cards/scene/CardControl.h"
#include "cards/scene/DeckCard.h"
#include "content/SituationInformation.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "persistence/UserDataManager.h"
#include "run/RunSession.h"
#include "run/scene/GameRun.h"
#include "shell/GameServices.h"
#include "shell/hud/UIManager.h"

namespace fs = std::filesystem;

// tempDir_ is declared before dataDir_ and so is built first; the path is read from it here, which
// would fail in the opposite order.
GameSceneHarness::GameSceneHarness(const Options& options)
    : tempDir_(std::make_unique<TempDir>()), dataDir_(tempDir_->path()) {
  Init(options);
  // Without a host there is no world whose profile store could be filled.
  if (!ok_) return;
  // Stored before the profile is first read, as an earlier session would have left it.
  UserDataManager::SeedProfile(GameServices::getInstance(world())->profileStore(), options.wins,
                               options.tutorialSeen);
}

// Leaves the stored profile as it finds it. tempDir_ stays empty, so the caller owns the folder
// and must keep it until this harness is gone.
GameSceneHarness::GameSceneHarness(const Options& options, const fs::path& dataDir)
    : dataDir_(dataDir) {
  Init(options);
}

GameSceneHarness::~GameSceneHarness() {
  host_.reset();  // the stores close before the folder goes
}

void GameSceneHarness::Init(const Options& options) {
  host_ = std::make_unique<GameHost>();
  GameHostOptions ho;
  ho.widthPx = options.widthPx;
  ho.heightPx = options.heightPx;
  ho.headless = true;
  ho.seed = options.seed;
  ho.dataDir = dataDir_;
  ho.audio = options.effects;
  ok_ = host_->Init(ho);
  // This records a failure but does not leave the constructor, so each test still has to stop on
  // ok() before it touches the world.
  if (!ok_) ADD_FAILURE() << "no headless screen: " << host_->error();
  // The world exists only once the host is up. Effects played before this point are logged with
  // step 0.
  if (ok_ && options.effects) options.effects->world = &host_->world();
}

World& GameSceneHarness::world() {
  return host_->world();
}

// Waits at most 10 steps for the scene and does not report a miss, so a test that depends on the
// switch must check the active scene itself. The extra step lets the new scene run once.
void GameSceneHarness::Load(const std::string& scene) {
  world().LoadScene(scene);
  for (int i = 0; i < 10 && world().activeSceneName() != scene; ++i) Step();
  Step();
}

void GameSceneHarness::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    // Pumped before the step, so that an event sent just now is seen in this very step.
    host_->PumpEvents();
    world().Step();
  }
}

bool GameSceneHarness::WaitForControllableCard(float maxSec) {
  // The limit is counted at 60 steps a second, 300 for the default 5 s. The card is checked before
  // stepping, so one that is ready costs no time.
  for (int i = 0; i < static_cast<int>(maxSec * 60); ++i) {
    if (DeckCard* card = topDeckCard(); card && card->isCanControl) return true;
    Step();
  }
  return false;
}

bool GameSceneHarness::TapWidget(const char* nodeName) {
  Node* n = world().FindNode(nodeName);
  return n && TapNode(*n);
}

bool GameSceneHarness::TapNode(Node& widget) {
  RectTransform* rt = widget.GetComponent<RectTransform>();
  if (!rt) return false;
  // The rectangle is only as fresh as the last layout, so the layout runs before the middle is
  // taken.
  UiLayout::Run(world());
  const UiRect& r = rt->rect();
  const Vec2 at = UiLayout::ToTopLeft({r.x + r.w / 2, r.y + r.h / 2}, world().screen().heightPx);
  Send({InputEvent::Type::PointerDown, at});
  // The press gets a step of its own, so that the release arrives in a later one.
  Step();
  Send({InputEvent::Type::PointerUp, at});
  Step();
  return true;
}

void GameSceneHarness::Pump() {
  host_->PumpEvents();
}

void GameSceneHarness::Send(const InputEvent& e) {
  host_->platform().Push(e, pointer == Pointer::Mouse ? Platform::PointerDevice::Mouse
                                                      : Platform::PointerDevice::Finger);
}

Vec2 GameSceneHarness::TopCardScreen() {
  Node* card = topCard();
  if (!card) return {};
  // A little below the centre: on the islander, clear of the balloon.
  return world().camera().WorldToScreen(card->WorldPosition(), world().screen()) +
         Vec2{0, world().screen().heightPx * 0.08f};
}

void GameSceneHarness::Drag(Vec2 offsetPx, bool release, int moves) {
  const Vec2 from = TopCardScreen();
  Send({InputEvent::Type::PointerDown, from});
  Step();
  for (int i = 1; i <= moves; ++i) {
    // Each point is measured from the start, not from the point before, so the last one lands on
    // the full offset: -216 over 10 moves goes by -21.6 a step. At least one move is needed, as
    // fingerAt_ is set only here and the release uses it.
    fingerAt_ = from + offsetPx * (static_cast<float>(i) / static_cast<float>(moves));
    Send({InputEvent::Type::PointerMove, fingerAt_});
    Step();
  }
  if (release) Release();
}

void GameSceneHarness::MoveBy(Vec2 deltaPx, int moves) {
  // Copied first, because the loop overwrites fingerAt_ while still measuring from the start.
  const Vec2 from = fingerAt_;
  for (int i = 1; i <= moves; ++i) {
    fingerAt_ = from + deltaPx * (static_cast<float>(i) / static_cast<float>(moves));
    Send({InputEvent::Type::PointerMove, fingerAt_});
    Step();
  }
}

void GameSceneHarness::Release() {
  Send({InputEvent::Type::PointerUp, fingerAt_});
  Step();
}

void GameSceneHarness::Key(::Key key) {
  Send({InputEvent::Type::KeyDown, {}, key});
  Step();
  Send({InputEvent::Type::KeyUp, {}, key});
  Step();
}

bool GameSceneHarness::Answer(eCardChoiceStateType side) {
  if (!WaitForControllableCard()) return false;
  // The drag itself reports nothing, so success is read from the run's count, which must rise by
  // exactly one.
  const int before = run().answerCount();
  const float dx = world().screen().widthPx * 0.4f;
  Drag({side == TYPE_CHOICESSTATE_LEFT ? -dx : dx, 0});
  return run().answerCount() == before + 1;
}

namespace {
// A side and a gauge such that the answer cannot lift the gauge from 0.
bool FindFatalAnswer(const SituationInformation& r, eCardChoiceStateType& side, eStateType& gauge) {
  for (eCardChoiceStateType s : {TYPE_CHOICESSTATE_LEFT, TYPE_CHOICESSTATE_RIGHT}) {
    const bool left = s == TYPE_CHOICESSTATE_LEFT;
    const StateChangeMap& changes = left ? r.leftChangeStateDic : r.rightChangeStateDic;
    const bool fixed = left ? r.isLeftStateFixedValue : r.isRightStateFixedValue;
    for (int t = 0; t < 4; ++t) {
      const auto type = static_cast<eStateType>(t);
      const int* change = changes.Find(type);
      // From 0, a fixed 0 keeps the gauge empty, and so does a relative -5 or no entry at all. A
      // fixed side without an entry for the gauge is not taken.
      if ((fixed && change && *change == 0) || (!fixed && (!change || *change <= 0))) {
        side = s;
        gauge = type;
        return true;
      }
    }
  }
  return false;
}
}  // namespace

bool GameSceneHarness::AnswerFatally() {
  if (!WaitForControllableCard()) return false;
  eCardChoiceStateType side{};
  eStateType gauge{};
  if (!FindFatalAnswer(*session().situationMng.nowSituationData.situationInfo, side, gauge))
    return false;
  // Emptied only after a fitting side was found, so a false return above leaves the gauges
  // untouched, and before the drag, so that the answer meets the gauge at 0.
  session().stateMng.ChangeStateNum(gauge, 0, false);
  return Answer(side);
}

CardControl& GameSceneHarness::control() {
  return *world().FindNode(CardControl::kObjectName)->GetComponent<CardControl>();
}

// Null both when the scene has no card control and when no card lies on top, so callers can poll
// it during a change of scene.
Node* GameSceneHarness::topCard() {
  Node* n = world().FindNode(CardControl::kObjectName);
  return n ? n->GetComponent<CardControl>()->nowPlayingCardObj.get() : nullptr;
}

DeckCard* GameSceneHarness::topDeckCard() {
  Node* card = topCard();
  return card ? card->GetComponent<DeckCard>() : nullptr;
}

GameRun& GameSceneHarness::run() {
  return *world().FindNode(GameRun::kObjectName)->GetComponent<GameRun>();
}

RunSession& GameSceneHarness::session() {
  return *run().session();
}

PlayerDataManager& GameSceneHarness::playerData() {
  return GameServices::getInstance(world())->playerData();
}

UserDataManager& GameSceneHarness::profile() {
  return GameServices::getInstance(world())->userData();
}

UIManager& GameSceneHarness::hud() {
  return *world().FindNode("UIManager")->GetComponent<UIManager>();
}

// A missing node or one without a text gives an empty string, the same as a text that is empty.
std::string GameSceneHarness::TextOf(const char* nodeName) {
  Node* n = world().FindNode(nodeName);
  Text* t = n ? n->GetComponent<Text>() : nullptr;
  return t ? t->text : std::string();
}

GameSceneHarness::ScreenBox GameSceneHarness::BoxOnScreen(Node& widget) {
  UiLayout::Run(world());
  const UiRect& r = widget.GetComponent<RectTransform>()->rect();
  const float h = static_cast<float>(world().screen().heightPx);
  // Layout rectangles have y going up, so top and bottom swap: y 200 with height 40 on a 960 high
  // screen becomes top 720 and bottom 760.
  return {r.x, h - (r.y + r.h), r.x + r.w, h - r.y};
}

void GameSceneHarness::Shot(const std::string& name) {
  const fs::path dir = LI_TEST_OUTPUT_DIR;
  std::error_code ec;
  // The error code keeps this from throwing; if the folder could not be made, the save below fails
  // and reports it.
  fs::create_directories(dir, ec);
  host_->Draw();
  EXPECT_TRUE(host_->SavePng(dir / (name + ".png"))) << name;
}
