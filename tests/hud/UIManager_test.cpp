/*
 * Checks the HUD as a whole: setup from saved data, layout on different screens, the survivor
 * count, game over, the ending poster and a run without sprites. Each test first sets the player
 * data, cast or screen on a HudScene, then calls the UIManager, because the HUD reads those values
 * when called. Animated parts are then stepped to chosen moments and read from the nodes. Several
 * tests also check a text's originPos, the resting place its own animations work from, which must
 * move together with the node.
 */
#include <gtest/gtest.h>

#include "common/Clips.h"

#include <string>

#include "common/KeyValueStore.h"
#include "common/TextFormat.h"
#include "common/UniformRandom.h"
#include "hud/HudFixture.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"
#include "screens/EndingPosterUI.h"
#include "shell/SoundManager.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/SurviveCntUi.h"

namespace {
using hud_test::HudOptions;
using hud_test::HudScene;

// A cast whose survivor count the test sets.
struct Cast {
  // The order of the members matters: the user data is built on the store, and the characters on
  // the user data and the random source.
  MemoryKeyValueStore store;
  UserDataManager userData{store, nullptr};
  UniformRandom random{1};
  CharacterManager characters{userData, random};
};

TEST(InitHud, GaugesAtTheSavedValuesAndTheSurvivorCount) {
  HudScene s;
  Cast cast;
  cast.characters.survivalCnt = 11;
  s.hud->castCharacterMng = &cast.characters;
  // Indexed by the gauge type's value. 0 and 100 cover both ends of the fill curve.
  const int saved[4] = {30, 65, 0, 100};
  for (eStateType type : kStateOrder) s.player.stateNumDic[type] = saved[type];
  s.hud->InitHud();
  for (eStateType type : kStateOrder) {
    StateIcon& g = s.Gauge(type);
    EXPECT_FLOAT_EQ(g.fillImage()->fillAmount, g.fillCurve.SpriteFill(saved[type] / 100.0f));
    EXPECT_FLOAT_EQ(s.Gauge(type).gaugeValue, saved[type] / 100.0f);
  }
  // Eleven living characters plus the player make twelve.
  EXPECT_EQ(s.hud->surviveCntUi()->cntText->text, "생존자 12명");
}

TEST(SurviveCntUi, CountsThePlayerAndSeparatesThousands) {
  struct Case {
    int alive;
    const char* text;
  };
  // The player is added before grouping, so 999 becomes 1,000 and gains its first comma.
  for (const Case c : {Case{9, "생존자 10명"}, Case{11, "생존자 12명"}, Case{999, "생존자 1,000명"},
                       Case{1233, "생존자 1,234명"}, Case{1999999, "생존자 2,000,000명"}}) {
    HudScene s;
    Cast cast;
    cast.characters.survivalCnt = c.alive;
    s.hud->castCharacterMng = &cast.characters;
    s.hud->RenewSurviveCntUi();
    const SurviveCntUi& cnt = *s.hud->surviveCntUi();
    EXPECT_EQ(cnt.cntText->text, c.text);
    // Long counts must fit the label's width by using a smaller font; the next check makes sure
    // that short ones are not enlarged beyond the base size.
    EXPECT_LE(SurviveCntUi::TextWidth(cnt.cntText->text, cnt.cntText->fontSize),
              cnt.maxWidht + 0.01f);
    EXPECT_LE(cnt.cntText->fontSize, cnt.baseFontSize);
  }
  EXPECT_EQ(TextFormat::GroupThousands(0), "0");
  // The minus sign is not counted as a digit when the groups are formed.
  EXPECT_EQ(TextFormat::GroupThousands(-12345), "-12,345");
}

TEST(InitHud, TallScreensMoveTheRowsAndTheQuestionsRestingPlace) {
  for (bool tall : {false, true}) {
    SCOPED_TRACE(tall);
    HudScene s;
    // The flag alone selects the tall layout here; the scene keeps its reference screen.
    s.player.isIphoneX = tall;
    s.hud->InitHud();
    // A second call must not add the offsets again: the question goes from 600 to 420, and a
    // repeated shift would put it at 240.
    s.hud->InitHud();  // the offsets apply once
    const float survivorY = GameHudLayout::kSurvivorPos.y;
    EXPECT_FLOAT_EQ(s.Rect(s.hud->surviveCntUiObj).anchoredPosition.y,
                    tall ? survivorY + 100 : survivorY);
    EXPECT_FLOAT_EQ(s.Rect(s.hud->stateUiObj).anchoredPosition.y, tall ? -200 : 0);
    const float questionY = tall ? 420 : 600;
    EXPECT_FLOAT_EQ(s.Rect(s.question).anchoredPosition.y, questionY);
    EXPECT_FLOAT_EQ(s.question->GetComponent<QuestionText>()->originPos.y, questionY);
  }
}

TEST(InitHud, TheCardWidgetGrowsWhenTheCameraShowsLessThanTheScreen) {
  struct Case {
    ScreenSize screen;
    float cameraSize;
    float scale;  // expected growth, 1 for none
  };
  // Growth is the screen's height-to-width ratio over that of 1242 x 2208, times 11.04 over the
  // camera size, and never below 1. For 1080 x 2340 that is 2.1667 / 1.7778 = 1.21875. A camera of
  // 14 brings it to about 0.96, so the card keeps its size. For 540 x 1200 it is 1.25 / 0.9 =
  // 1.3889.
  const Case cases[] = {
      {{1242, 2208}, 11.04f, 1},             // 16:9 at the reference size
      {{1080, 2340}, 11.04f, 1.21875f},      // a tall phone, camera as on 16:9
      {{1080, 2340}, 14.0f, 1},              // a camera that already shows more
      {{1536, 2048}, 11.04f, 1},             // a tablet
      {{540, 1200}, 11.04f * 0.9f, 1.3889f}  // taller and a closer camera
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.heightPx);
    HudScene s({c.screen, c.cameraSize});
    s.hud->InitHud();
    const RectTransform& card = s.Rect(s.card);
    EXPECT_NEAR(card.sizeDelta.x, hud_test::kCardSize.x * c.scale, 0.05f);
    EXPECT_NEAR(card.sizeDelta.y, hud_test::kCardSize.y * c.scale, 0.05f);
    const float speakerY =
        c.scale == 1 ? hud_test::kSpeakerPos.y
                     : hud_test::kCardPos.y -
                           (card.sizeDelta.y * 0.5f + hud_test::kSpeakerSize.y * 0.5f + 47);
    EXPECT_NEAR(s.Rect(s.speaker).anchoredPosition.y, speakerY, 1e-3);
    EXPECT_NEAR(s.speaker->GetComponent<CharacterNameText>()->originPos.y, speakerY, 1e-3);
  }
}

TEST(GameOver, HidesTheSpeakerAndPutsTheBottomPanelAway) {
  HudScene s;
  // Raises the panel first, so game over has to take it down again rather than find it already
  // away.
  s.hud->bottomPanelUi()->PanelUp();
  s.hud->GameOver(TYPE_GAMEOVER_FOOD_UNDER);
  s.StepFor(0.75f);
  CharacterNameText& speaker = *s.speaker->GetComponent<CharacterNameText>();
  EXPECT_FLOAT_EQ(s.Rect(s.speaker).anchoredPosition.y,
                  speaker.originPos.y - speaker.moveActionPower);  // sunk with its hide
  BottomPanelUi& panel = *s.hud->bottomPanelUi();
  EXPECT_TRUE(panel.isHidden());
  EXPECT_FALSE(panel.swallowTouchPanelObj->activeSelf());
  EXPECT_FLOAT_EQ(s.Rect(&panel.node()).anchoredPosition.y, GameHudLayout::kPanelHiddenY);
  panel.PanelUp();  // the run is over: it stays away
  s.StepFor(0.3f);
  EXPECT_FLOAT_EQ(s.Rect(&panel.node()).anchoredPosition.y, GameHudLayout::kPanelHiddenY);
}

// The poster's timeline: still for 2 s, edge-on at 2.5 s (the picture shows from there), flat
// again at 2.9 s, the window grows from 3.9 s to 5.2 s to twice the screen, the call-back once
// at 6.2 s; the music starts with the poster.
TEST(EndingPoster, FlipsGrowsAndCallsBackOnItsTimeline) {
  for (eEndingType type : {TYPE_ENDING_NORMAL, TYPE_ENDING_REAL}) {
    SCOPED_TRACE(type);
    HudScene s;
    SoundManager& sound = *SoundManager::existing(s.world);
    // The sound must be set before the poster is made, since the music is checked right after that
    // call with no step between.
    s.hud->sound = &sound;
    int calls = 0;
    s.hud->onChangeResultScene = [&calls] { ++calls; };
    s.hud->GenerateEndingPoster(type);
    // The new poster is the last child of the canvas.
    Node* node = s.canvas->children().back().get();
    EndingPosterUI& poster = *node->GetComponent<EndingPosterUI>();
    EXPECT_EQ(node->localPosition, (Vec3{0, 0, 1}));
    Node* window = node->Find("CardWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(s.Rect(window).sizeDelta, hud_test::kCardSize);  // over the card exactly
    EXPECT_EQ(s.Rect(window).anchoredPosition, hud_test::kCardPos);
    const char* sprite = type == TYPE_ENDING_REAL ? "img_ending_real" : "img_ending_normal";
    EXPECT_EQ(poster.posterImage()->sprite,
              s.world.atlases().Find(s.world.atlases().AtlasId("ui_endings"), sprite));
    EXPECT_EQ(sound.musicClip(), type == TYPE_ENDING_REAL ? Clips::clear_sfx : Clips::title_Bgm);

    float now = 0;
    // Takes times counted from the poster's start and steps only the difference. The samples
    // around an event lie 0.05 s, or three steps, to either side of it, which leaves room for
    // rounding.
    const auto at = [&](float sec) {
      s.StepFor(sec - now);
      now = sec;
    };
    at(1.95f);
    EXPECT_FLOAT_EQ(poster.flipDeg(), 0);
    EXPECT_FALSE(poster.posterImage()->node().activeSelf());
    at(2.25f);
    EXPECT_LT(poster.flipDeg(), -5);
    // Halfway through the first half turn, a cubic start gives 90 * 0.125 = 11.25 degrees, while
    // an even turn would already be at 45.
    EXPECT_GT(poster.flipDeg(), -45);  // cubic in: slow at first
    EXPECT_LT(s.Rect(window).sizeDelta.x, hud_test::kCardSize.x);
    EXPECT_FALSE(poster.posterImage()->node().activeSelf());
    at(2.55f);
    // The picture replaces the card back while the poster is edge-on, so the swap itself is not
    // seen.
    EXPECT_TRUE(poster.posterImage()->node().activeSelf());
    EXPECT_FALSE(poster.cardImg()->enabled);  // the window only masks now
    at(2.95f);
    EXPECT_FLOAT_EQ(poster.flipDeg(), 0);
    at(3.85f);
    // The turn narrowed the window, so its exact size must be back before the growth starts.
    EXPECT_EQ(s.Rect(window).sizeDelta, hud_test::kCardSize);
    at(5.25f);
    EXPECT_EQ(s.Rect(window).sizeDelta, (Vec2{2 * 1242, 2 * 2208}));
    at(6.15f);
    EXPECT_EQ(calls, 0);
    at(6.25f);
    EXPECT_EQ(calls, 1);
    // Waits well past the call-back to show that it does not repeat.
    at(9);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->Find("Title")->GetComponent<Text>()->color.a, 1);
    // The line must fit the reference width of 1242 with a margin on both sides.
    EXPECT_LE(SurviveCntUi::TextWidth(node->Find("Line")->GetComponent<Text>()->text,
                                      GameHudLayout::kPosterLineFontSize),
              1242 - 2 * GameHudLayout::kPosterTextMargin);
  }
}

TEST(GameHud, WorksWithoutItsPictures) {
  HudOptions flat;
  flat.sprites = false;
  HudScene s(flat);
  s.player.goldMagnifyingGlassCnt = 1;
  StateIcon& food = s.Gauge(TYPE_STATE_FOOD);
  EXPECT_FALSE(food.iconImage()->sprite);
  EXPECT_NE(food.fillImage()->color, GameHudLayout::kWhite);  // a flat colour of its own
  // A change of -30 with a glass would normally show an arrow. With no sprite to take a size from,
  // the dot uses the fallback size and still scales to 1.5.
  s.hud->ChangegGaugeStateUiShowAdviceDot(TYPE_STATE_FOOD, true, -30);
  s.StepFor(0.25f);
  EXPECT_TRUE(food.dotImage()->enabled);
  EXPECT_EQ(s.Rect(food.adviceDotObj).sizeDelta, GameHudLayout::kAdviceDotFallbackSize);
  EXPECT_FLOAT_EQ(food.adviceDotObj->localScale.x, 1.5f);
  s.hud->ChangeGaugeStateUi(TYPE_STATE_FOOD, 0.2f, true);
  s.StepFor(1.0f);
  // The tint must return to the gauge's own flat colour, not to the white used with sprites.
  EXPECT_EQ(food.fillImage()->color, food.originColor);
  s.hud->GenerateEndingPoster(TYPE_ENDING_REAL);
  // Past 2.5 s the poster has turned to its picture side, which shows a plain colour here.
  s.StepFor(3.0f);
  EXPECT_EQ(s.canvas->children().back()->GetComponent<EndingPosterUI>()->posterImage()->color,
            GameHudLayout::kPosterFallback);
}
}  // namespace
