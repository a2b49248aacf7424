// The two ending scenes through the real host: the credits strip's layout rule and its
// scrolling to the end, and for both scenes the music, the keys and the wheel, and the home
// button (the flag kept for the next start, the fade's timing, one title load however often
// it is pressed, the title without the fade).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/Clips.h"
#include "content/CharacterInfoDataParser.h"
#include "content/CharacterInformation.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacterUi.h"
#include "game/GameSceneHarness.h"
#include "persistence/UserDataManager.h"
#include "screens/CreditScrollView.h"
#include "screens/EndingCreditCharacterCard.h"
#include "screens/RealEndingScrollView.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"
#include "support/TempDir.h"

namespace {
using Options = GameSceneHarness::Options;

RectTransform& RectOf(World& w, const char* name) {
  Node* n = w.FindNode(name);
  EXPECT_NE(n, nullptr) << name;
  return *n->GetComponent<RectTransform>();
}

float RightEdge(const RectTransform& rt) {
  return rt.anchoredPosition.x + rt.sizeDelta.x;
}

ScrollView& ScrollOf(World& w, const char* viewName) {
  return *w.FindNode(viewName)->GetComponent<ScrollView>();
}

// A quick finger swipe across the middle of the screen, let go while still moving.
void Swipe(GameSceneHarness& g, Vec2 deltaPx) {
  const ScreenSize s = g.world().screen();
  const Vec2 from{s.widthPx * 0.5f - deltaPx.x / 2, s.heightPx * 0.45f - deltaPx.y / 2};
  g.Send({InputEvent::Type::PointerDown, from});
  g.Step();
  for (int i = 1; i <= 6; ++i) {
    g.Send({InputEvent::Type::PointerMove, from + deltaPx * (i / 6.0f)});
    g.Step();
  }
  g.Send({InputEvent::Type::PointerUp, from + deltaPx});
  g.Step();
}

// Swipes towards the end until the content stops moving; the number of swipes it took.
int SwipeToEnd(GameSceneHarness& g, const char* viewName, Vec2 deltaPx) {
  RectTransform& content = *ScrollOf(g.world(), viewName).content;
  for (int swipes = 1; swipes <= 80; ++swipes) {
    const Vec2 before = content.anchoredPosition;
    Swipe(g, deltaPx);
    g.StepSec(2);
    if (content.anchoredPosition == before) return swipes;
  }
  return -1;
}

// ---- the credits strip's layout rule ----

// The strip of the scene, or one laid out from other fixed items: a node of its own in the
// credits scene, with the scene's card template, started by the next step.
struct StripCase {
  const char* name;
  std::vector<std::pair<float, float>> left, right;  // (x, width) of each fixed item
  float firstCardX;
  float contentWidth;
};

constexpr float kLastCardOffset = 100 * CreditScrollView::kCardStep;  // 101 cards
constexpr float kCardW = EndingCreditCharacterCard::kSize.x;

void PrintTo(const StripCase& c, std::ostream* os) {
  *os << c.name;
}

class CreditStrip : public testing::TestWithParam<StripCase> {};

TEST_P(CreditStrip, PlacesTheCardsAfterTheStartItemsAndEndsAtTheLastItem) {
  const StripCase& c = GetParam();
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load(CreditScrollView::kSceneName);
  World& w = g.world();
  CreditScrollView& scene = *w.FindNode("CreditScrollView")->GetComponent<CreditScrollView>();

  Node& root = w.sceneRoot().AddChild("StripFixture");
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>().Stretch();
  Node& content = root.AddChild("FixtureContent");
  auto& contentRt = content.AddComponent<RectTransform>();
  auto& strip = root.AddComponent<CreditScrollView>();
  strip.contentObj = &contentRt;
  strip.creditCardTemplate = scene.creditCardTemplate;
  std::vector<RectTransform*> right;
  for (const auto& [list, items] : {std::pair{&strip.leftObjList, &c.left}, {&right, &c.right}})
    for (const auto& [x, width] : *items) {
      auto& rt = content.AddChild("FixedItem").AddComponent<RectTransform>();
      rt.anchoredPosition = {x, 0};
      rt.sizeDelta = {width, 100};
      list->push_back(&rt);
    }
  strip.rightObjList = right;
  g.Step();

  std::vector<Node*> cards;
  for (const auto& child : content.children())
    if (child->GetComponent<EndingCreditCharacterCard>()) cards.push_back(child.get());
  ASSERT_EQ(cards.size(), 101u);
  const RectTransform& first = *cards.front()->GetComponent<RectTransform>();
  const RectTransform& last = *cards.back()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(first.anchoredPosition.x, c.firstCardX);
  EXPECT_FLOAT_EQ(last.anchoredPosition.x, c.firstCardX + kLastCardOffset);
  EXPECT_EQ(cards.back()->name(), "CreditCard_102");
  EXPECT_FLOAT_EQ(contentRt.sizeDelta.x, c.contentWidth);
  if (!right.empty()) {
    EXPECT_GT(right.front()->anchoredPosition.x, RightEdge(last)) << "an end item over a card";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Credits, CreditStrip,
    testing::Values(
        // No fixed items at all: the first card at 226, the last at 57,126, and the content
        // ends at the last card's right edge.
        StripCase{"NoFixedItems", {}, {}, 226, 226 + kLastCardOffset + kCardW},
        // The start items' furthest right edge counts, not the last one's.
        StripCase{"StartItemsOutOfOrder",
                  {{100, 300}, {50, 200}},
                  {},
                  400 + 226,
                  400 + 226 + kLastCardOffset + kCardW},
        // An end item moves past the cards and closes the content with its right edge.
        StripCase{"EndItemOnly",
                  {},
                  {{500, 760}},
                  226,
                  500 + 226 + 101 * CreditScrollView::kCardStep + 760},
        StripCase{"BothEnds",
                  {{120, 760}},
                  {{1106, 760}, {1000, 300}},
                  880 + 226,
                  1106 + 226 + 101 * CreditScrollView::kCardStep + 760}),
    [](const testing::TestParamInfo<StripCase>& p) { return std::string(p.param.name); });

TEST(Credits, TheSceneShowsEveryIslanderInOrderWithTheirNameAndClosingLine) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load(CreditScrollView::kSceneName);
  World& w = g.world();
  const CharacterInfoDataParser& table =
      *GameServices::getInstance(w)->tables().characterInfoDataParser;
  const RectTransform& title = RectOf(w, "CreditTitleCard");
  const RectTransform& end = RectOf(w, "CreditEndCard");
  const RectTransform& content = *ScrollOf(w, "CreditScrollView").content;

  std::vector<const Node*> cards;
  for (const auto& child : content.node().children())
    if (child->GetComponent<EndingCreditCharacterCard>()) cards.push_back(child.get());
  ASSERT_EQ(cards.size(), 101u);
  for (int i = 0; i < 101; ++i) {
    const int id = i + 2;
    SCOPED_TRACE(id);
    const Node& node = *cards[static_cast<std::size_t>(i)];
    EXPECT_EQ(node.name(), "CreditCard_" + std::to_string(id));
    EXPECT_FLOAT_EQ(node.GetComponent<RectTransform>()->anchoredPosition.x,
                    RightEdge(title) + 226 + i * 569.0f);
    const EndingCreditCharacterCard& card = *node.GetComponent<EndingCreditCharacterCard>();
    const CharacterInformation& info = table.GetCharacterInformation(id);
    ASSERT_EQ(card.charInfo, &info);
    EXPECT_EQ(card.nameText->text, info.name);
    EXPECT_EQ(card.talkText->text, info.closingTalk);
    EXPECT_EQ(card.rivudiCharacterUiObj->information, &info);
  }
  // The keeper closes the islanders; the closing card comes after his card, and the content
  // ends at its right edge.
  EXPECT_EQ(cards.back()->name(), "CreditCard_102");
  EXPECT_GT(end.anchoredPosition.x, RightEdge(*cards.back()->GetComponent<RectTransform>()));
  EXPECT_FLOAT_EQ(content.sizeDelta.x, RightEdge(end));
}

TEST(Credits, DraggingAndFlingingReachesTheEndAndStopsThere) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load(CreditScrollView::kSceneName);
  World& w = g.world();
  ScrollView& scroll = ScrollOf(w, "CreditScrollView");
  RectTransform& content = *scroll.content;
  const RectTransform& view = RectOf(w, "CreditScrollView");
  const float swipe = -w.screen().widthPx * 0.6f;

  // A fling keeps gliding after the finger has gone, slower and slower, then stops.
  Swipe(g, {swipe, 0});
  const float atRelease = content.anchoredPosition.x;
  EXPECT_LT(atRelease, 0);
  g.Step(10);
  EXPECT_LT(content.anchoredPosition.x, atRelease) << "no glide after the release";
  g.StepSec(6);
  const float settled = content.anchoredPosition.x;
  g.Step(30);
  EXPECT_EQ(content.anchoredPosition.x, settled);

  // More swipes reach the end: the last item's right edge on the view's right edge.
  ASSERT_GT(SwipeToEnd(g, "CreditScrollView", {swipe, 0}), 0);
  const float viewW = view.rect().w / view.scale();
  EXPECT_NEAR(content.anchoredPosition.x, -(content.sizeDelta.x - viewW), 0.01f);
  const RectTransform& end = RectOf(w, "CreditEndCard");
  EXPECT_NEAR(end.rect().x + end.rect().w, view.rect().x + view.rect().w, 1.0f);
  g.Shot("credits_end_540x960");
  // Another fling at the end moves nothing, and swiping back leaves the end.
  Swipe(g, {swipe, 0});
  g.StepSec(1);
  EXPECT_NEAR(content.anchoredPosition.x, -(content.sizeDelta.x - viewW), 0.01f);
  EXPECT_EQ(scroll.velocity().x, 0);
  Swipe(g, {-swipe, 0});
  g.StepSec(1);
  EXPECT_GT(content.anchoredPosition.x, -(content.sizeDelta.x - viewW));
}

// ---- both endings ----

struct EndingCase {
  const char* scene;
  const char* viewName;
  float fadeSec;
  bool UserDataManager::*flag;
  bool homeAtTheEnd;  // the home button lies at the end of the scroll
};

const EndingCase kEndings[] = {
    {CreditScrollView::kSceneName, "CreditScrollView", 1.2f, &UserDataManager::isShowNormalEnding,
     false},
    {RealEndingScrollView::kSceneName, "RealEndingScrollView", 5.0f,
     &UserDataManager::isShowRealEnding, true},
};

void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.scene;
}

class EndingScene : public testing::TestWithParam<EndingCase> {};

std::string CaseName(const testing::TestParamInfo<EndingCase>& info) {
  return info.index == 0 ? "Credits" : "RealEnding";
}

void ReachHome(GameSceneHarness& g, const EndingCase& c) {
  if (c.homeAtTheEnd) {
    ASSERT_GT(SwipeToEnd(g, c.viewName, {0, -g.world().screen().heightPx * 0.5f}), 0);
  }
  // The button lies wholly on the screen.
  const GameSceneHarness::ScreenBox box = g.BoxOnScreen(*g.world().FindNode("HomeBtn"));
  EXPECT_GE(box.top, 0);
  EXPECT_LE(box.bottom, g.world().screen().heightPx);
}

TEST_P(EndingScene, StartsTheCreditsMusic) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("TitleScene");
  g.Load(GetParam().scene);
  const SoundManager& sound = *SoundManager::existing(g.world());
  EXPECT_EQ(sound.musicClip(), Clips::credit_Bgm);
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Playing);
}

// The keys and the wheel move either scroll: End to its end, Home back, the wheel along it.
TEST_P(EndingScene, TheKeysAndTheWheelScrollIt) {
  const EndingCase& c = GetParam();
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  World& w = g.world();
  g.Load(c.scene);
  ScrollView& scroll = ScrollOf(w, c.viewName);
  const RectTransform& view = *scroll.node().GetComponent<RectTransform>();
  // How far the content is along the view's length, 0 to its whole extra length.
  const auto along = [&] {
    return scroll.horizontal ? -scroll.content->anchoredPosition.x
                             : scroll.content->anchoredPosition.y;
  };
  UiLayout::Run(w);
  const float extra = scroll.horizontal
                          ? scroll.content->sizeDelta.x - view.rect().w / view.scale()
                          : scroll.content->sizeDelta.y - view.rect().h / view.scale();
  ASSERT_GT(extra, 0);
  g.Key(::Key::End);
  g.StepSec(1);
  EXPECT_NEAR(along(), extra, 0.5f);
  g.Key(::Key::Home);
  g.StepSec(1);
  EXPECT_NEAR(along(), 0, 0.5f);
  const ScreenSize s = w.screen();
  InputEvent wheel{InputEvent::Type::Wheel, {s.widthPx * 0.5f, s.heightPx * 0.45f}};
  wheel.wheel = {0, -3};
  g.Send(wheel);
  g.Step(2);
  EXPECT_GT(along(), 0) << "the wheel moved nothing";
}

TEST_P(EndingScene, HomeMarksTheEndingShownAndReachesTheTitleOnceAtTheFadesMiddle) {
  const EndingCase& c = GetParam();
  TempDir folder;
  {
    EffectLog effects;
    GameSceneHarness g(Options{.effects = &effects}, folder.path());
    ASSERT_TRUE(g.ok());
    World& w = g.world();
    UserDataManager::SeedProfile(GameServices::getInstance(w)->profileStore(), 9, true);
    g.Load(c.scene);
    int titleLoads = 0;
    const auto previous = w.onSceneLoaded;
    w.onSceneLoaded = [&](const std::string& name) {
      titleLoads += name == "TitleScene";
      if (previous) previous(name);
    };
    ReachHome(g, c);
    UserDataManager& profile = GameServices::getInstance(w)->userData();
    EXPECT_FALSE(profile.*c.flag);
    effects.Clear();
    ASSERT_TRUE(g.TapWidget("HomeBtn"));
    EXPECT_TRUE(profile.*c.flag);
    EXPECT_EQ(effects.Count(Clips::click_sfx), 1);

    const SceneChangeEffectCanvas& fade = *SceneChangeEffectCanvas::Find(w);
    const int half = static_cast<int>(std::lround(c.fadeSec / 2 * 60));
    g.Step(half / 2 - 2);  // the tap took two steps
    EXPECT_EQ(w.activeSceneName(), c.scene);
    EXPECT_GT(fade.alpha(), 0.2f);
    EXPECT_LT(fade.alpha(), 0.8f);
    // A second press while the screen darkens does nothing: a tap (which the fade stops) or a
    // press of the button itself, as a key or the bot makes it.
    ASSERT_TRUE(g.TapWidget("HomeBtn"));
    w.FindNode("HomeBtn")->GetComponent<Button>()->Click();
    EXPECT_EQ(effects.Count(Clips::click_sfx), 1);
    g.Step(half - half / 2 - 4);
    EXPECT_EQ(w.activeSceneName(), c.scene) << "the title came before the screen was black";
    g.Step(3);
    EXPECT_EQ(w.activeSceneName(), "TitleScene");
    EXPECT_GT(fade.alpha(), 0.95f);
    g.StepSec(c.fadeSec);
    EXPECT_EQ(titleLoads, 1);
    EXPECT_EQ(fade.alpha(), 0);
  }
  // The next start of the game finds the ending marked as shown.
  GameSceneHarness again(Options{}, folder.path());
  ASSERT_TRUE(again.ok());
  again.Step();
  EXPECT_TRUE(GameServices::getInstance(again.world())->userData().*c.flag);
}

// Leaving by closing the game leaves the ending to be offered again.
TEST_P(EndingScene, ClosingTheGameInTheSceneKeepsTheEndingUnshown) {
  const EndingCase& c = GetParam();
  TempDir folder;
  {
    GameSceneHarness g(Options{}, folder.path());
    ASSERT_TRUE(g.ok());
    UserDataManager::SeedProfile(GameServices::getInstance(g.world())->profileStore(), 9, true);
    g.Load(c.scene);
    g.StepSec(1);
  }
  GameSceneHarness again(Options{}, folder.path());
  ASSERT_TRUE(again.ok());
  again.Step();
  EXPECT_FALSE(GameServices::getInstance(again.world())->userData().*c.flag);
}

// Without the fade the title still comes, at the same moment, and once.
TEST_P(EndingScene, WithoutTheFadeHomeStillReachesTheTitleOnce) {
  const EndingCase& c = GetParam();
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  World& w = g.world();
  g.Load(c.scene);
  Node& view = *w.FindNode(c.viewName);
  if (auto* strip = view.GetComponent<CreditScrollView>())
    strip->sceneChangeEffectCanvasObj = nullptr;
  if (auto* real = view.GetComponent<RealEndingScrollView>())
    real->sceneChangeEffectCanvasObj = nullptr;
  int titleLoads = 0;
  const auto previous = w.onSceneLoaded;
  w.onSceneLoaded = [&](const std::string& name) {
    titleLoads += name == "TitleScene";
    if (previous) previous(name);
  };
  ReachHome(g, c);
  effects.Clear();
  ASSERT_TRUE(g.TapWidget("HomeBtn"));
  ASSERT_TRUE(g.TapWidget("HomeBtn"));
  EXPECT_EQ(effects.Count(Clips::click_sfx), 1);
  const int half = static_cast<int>(std::lround(c.fadeSec / 2 * 60));
  g.Step(half - 6);
  EXPECT_EQ(w.activeSceneName(), c.scene);
  EXPECT_EQ(SceneChangeEffectCanvas::Find(w)->alpha(), 0) << "faded without the fade";
  g.Step(4);
  EXPECT_EQ(w.activeSceneName(), "TitleScene");
  g.StepSec(c.fadeSec);
  EXPECT_EQ(titleLoads, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingScene, testing::ValuesIn(kEndings), CaseName);

}  // namespace
