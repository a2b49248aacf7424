/*
 * Checks how the row of gauges looks and moves: advice dots, fill and tint, the game-over look and
 * the low-value halo. Each test builds a HudScene, changes a gauge through the HUD or directly on
 * its StateIcon, steps the world by a chosen time and reads the images back. Values checked before
 * a step must be set by the call itself; values checked after one come from tweens. The times are
 * therefore tied to the animation lengths, and changing a duration in the HUD means moving the
 * sample points here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "content/SituationInformation.h"
#include "hud/HudFixture.h"

namespace {
using hud_test::HudScene;

constexpr float kDotSettleSec = 0.25f;  // the 0.17 s pop and a margin

// What a gauge's dot shows once it has settled.
struct DotLook {
  // Taken from the image's enabled flag, not from its scale, so a dot that is still shrinking away
  // counts as shown.
  bool shown;
  float scale;
  bool arrow;
  bool pointsDown;
};

DotLook LookOf(HudScene& s, eStateType type) {
  StateIcon& g = s.Gauge(type);
  Image& dot = *g.dotImage();
  // The angle comes back from a rotation, so it is compared with a small tolerance. Half a turn
  // makes the up arrow point down.
  const float z = g.adviceDotObj->LocalEuler().z;
  return {dot.enabled, g.adviceDotObj->localScale.x, dot.sprite == g.arrowSpr,
          std::fabs(z - 180) < 1e-3f};
}

// Scale is compared almost exactly, so call this after the pop has settled. Colour is checked for
// arrows alone, since a plain dot does not tell the direction.
void ExpectLook(HudScene& s, eStateType type, DotLook want) {
  SCOPED_TRACE(StateTypeMemberName(type));
  const DotLook got = LookOf(s, type);
  EXPECT_EQ(got.shown, want.shown);
  EXPECT_FLOAT_EQ(got.scale, want.scale);
  EXPECT_EQ(got.arrow, want.arrow);
  EXPECT_EQ(got.pointsDown, want.pointsDown);
  if (got.arrow) {
    StateIcon& g = s.Gauge(type);
    EXPECT_EQ(g.dotImage()->color, want.pointsDown ? g.downColor : g.upColor);
  }
}

SituationInformation Answer(std::initializer_list<std::pair<eStateType, int>> left,
                            std::initializer_list<std::pair<eStateType, int>> right = {}) {
  SituationInformation info;
  // Without the clearing, a gauge the test leaves out would still count as a change of 10 and show
  // a medium dot.
  info.leftChangeStateDic.Clear();  // a new record lists every gauge at 10
  info.rightChangeStateDic.Clear();
  for (auto [type, value] : left) info.leftChangeStateDic[type] = value;
  for (auto [type, value] : right) info.rightChangeStateDic[type] = value;
  return info;
}

// The size follows the amount without its sign: 3 gives 0.5, 12 gives 1.0 and 25 gives 1.5. The
// sign shows only with at least one glass, as the arrow's direction and colour.
TEST(AdviceDot, SizeByChangeAndArrowsWithTheGlass) {
  for (int glasses : {0, 2}) {
    SCOPED_TRACE(glasses);
    HudScene s;
    s.player.goldMagnifyingGlassCnt = glasses;
    const bool arrow = glasses > 0;
    s.hud->ChangeGaugeStateAdviceDotUi(
        Answer({{TYPE_STATE_FOOD, -3}, {TYPE_STATE_MENTAL, 12}, {TYPE_STATE_HEALTH, 25}}),
        TYPE_CHOICESSTATE_LEFT);
    s.StepFor(kDotSettleSec);
    // Food falls by 3, so the arrow points down, but without a glass there is no arrow and the dot
    // stays unturned. Hence the same flag for both fields.
    ExpectLook(s, TYPE_STATE_FOOD, {true, 0.5f, arrow, arrow});
    ExpectLook(s, TYPE_STATE_MENTAL, {true, 1.0f, arrow, false});
    ExpectLook(s, TYPE_STATE_HEALTH, {true, 1.5f, arrow, false});
    // Talk is not in the answer, so its dot was never shown: scale 0, and no arrow even with a
    // glass.
    ExpectLook(s, TYPE_STATE_TALK, {false, 0, false, false});
    if (!arrow) {
      EXPECT_EQ(s.Gauge(TYPE_STATE_FOOD).dotImage()->color, GameHudLayout::kWhite);
    }
  }
}

// With a fixed value the dot shows target minus current: food 50 - 50 = 0, mental 52 - 40 = 12,
// health 25 - 80 = -55. Read as a plain change, health's 25 would wrongly be a large arrow up. A
// distance of 0 still shows a small dot, unlike a plain change of 0, which hides it.
TEST(AdviceDot, FixedValueAnswersShowTheDistanceToTheValue) {
  HudScene s;
  s.player.goldMagnifyingGlassCnt = 1;
  s.player.stateNumDic[TYPE_STATE_FOOD] = 50;
  s.player.stateNumDic[TYPE_STATE_MENTAL] = 40;
  s.player.stateNumDic[TYPE_STATE_HEALTH] = 80;
  SituationInformation info =
      Answer({}, {{TYPE_STATE_FOOD, 50}, {TYPE_STATE_MENTAL, 52}, {TYPE_STATE_HEALTH, 25}});
  info.isRightStateFixedValue = true;
  s.hud->ChangeGaugeStateAdviceDotUi(info, TYPE_CHOICESSTATE_RIGHT);
  s.StepFor(kDotSettleSec);
  ExpectLook(s, TYPE_STATE_FOOD, {true, 0.5f, true, false});  // already there: a small dot
  ExpectLook(s, TYPE_STATE_MENTAL, {true, 1.0f, true, false});
  ExpectLook(s, TYPE_STATE_HEALTH, {true, 1.5f, true, true});  // 80 -> 25
  ExpectLook(s, TYPE_STATE_TALK, {false, 0, false, false});
}

// Both sides are shown in turn without a NONE between them, as when the card swings across. A dot
// already on screen is not redrawn: food keeps its small down arrow although the right answer's
// +30 alone would give a large up arrow.
TEST(AdviceDot, SwitchingSidesKeepsShownDotsAndDropsTheOnesTheOtherSideZeroes) {
  HudScene s;
  s.player.goldMagnifyingGlassCnt = 1;
  const SituationInformation info =
      Answer({{TYPE_STATE_FOOD, -3}, {TYPE_STATE_MENTAL, 10}, {TYPE_STATE_HEALTH, 25}},
             {{TYPE_STATE_FOOD, 30}, {TYPE_STATE_MENTAL, 0}, {TYPE_STATE_TALK, 8}});
  s.hud->ChangeGaugeStateAdviceDotUi(info, TYPE_CHOICESSTATE_LEFT);
  s.StepFor(kDotSettleSec);
  s.hud->ChangeGaugeStateAdviceDotUi(info, TYPE_CHOICESSTATE_RIGHT);
  s.StepFor(kDotSettleSec);
  ExpectLook(s, TYPE_STATE_FOOD, {true, 0.5f, true, true});     // as the left answer left it
  // Hiding shrinks and disables the dot but leaves its sprite, so the arrow field is still true
  // here.
  ExpectLook(s, TYPE_STATE_MENTAL, {false, 0, true, false});    // listed with 0: gone
  ExpectLook(s, TYPE_STATE_TALK, {true, 1.0f, true, false});    // new
  ExpectLook(s, TYPE_STATE_HEALTH, {true, 1.5f, true, false});  // not listed: kept

  // NONE clears the dots of all gauges, including health's, which the right side had left
  // standing.
  s.hud->ChangeGaugeStateAdviceDotUi(info, TYPE_CHOICESSTATE_NONE);
  s.StepFor(kDotSettleSec);
  for (eStateType type : kStateOrder) EXPECT_FALSE(LookOf(s, type).shown);
}

TEST(AdviceDot, HiddenMidwayAndShownAgainStaysShown) {
  HudScene s;
  StateIcon& food = s.Gauge(TYPE_STATE_FOOD);
  food.ShowAdviceDot(30);
  s.StepFor(kDotSettleSec);
  food.HideAdviceDot();
  // Six steps in, the hide is still under way. Showing the dot again has to cancel it, or the end
  // of the old hide would switch the new dot off.
  s.StepFor(0.1f);
  food.ShowAdviceDot(2);
  s.StepFor(kDotSettleSec);
  EXPECT_TRUE(food.dotImage()->enabled);
  EXPECT_FLOAT_EQ(food.adviceDotObj->localScale.x, 0.5f);

  // Losing the glass turns an arrow back into an upright white dot.
  food.OnGoldMagnifyingGlass();
  // Hide and show follow each other with no step between, so the sprite and size checked next must
  // be set by the call, not by a tween.
  food.HideAdviceDot();
  food.ShowAdviceDot(-8);
  EXPECT_EQ(food.dotImage()->sprite, food.arrowSpr);
  EXPECT_EQ(s.Rect(food.adviceDotObj).sizeDelta, (Vec2{48, 38}));
  // Losing the glass acts on a dot already on screen. The half turn from -8 must be undone
  // together with sprite, size and colour.
  food.OffGoldMagnifyingGlass();
  EXPECT_EQ(food.dotImage()->sprite, food.dotSpr);
  EXPECT_EQ(s.Rect(food.adviceDotObj).sizeDelta, (Vec2{36, 36}));
  EXPECT_EQ(food.dotImage()->color, GameHudLayout::kWhite);
  EXPECT_NEAR(food.adviceDotObj->LocalEuler().z, 0, 1e-3);
}

// A fresh gauge stands at 0.5, so 0.7 rises and 0.3 falls. The case 0.5 to 0.5 fixes the tie: no
// change counts as a rise.
TEST(GaugeFill, FlashesByDirectionAndSettlesBack) {
  struct Case {
    float to;
    bool rise;
  };
  for (const Case c : {Case{0.7f, true}, Case{0.3f, false}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.to);
    HudScene s;
    StateIcon& g = s.Gauge(TYPE_STATE_MENTAL);
    Image& fill = *g.fillImage();
    s.hud->ChangeGaugeStateUi(TYPE_STATE_MENTAL, c.to, true);
    EXPECT_EQ(fill.color, c.rise ? g.upColor : g.downColor);
    // The stored value jumps to the target at once; only the drawn fill takes time to follow.
    EXPECT_FLOAT_EQ(g.gaugeValue, c.to);
    s.StepFor(0.35f);  // the tint holds for 0.4 s
    EXPECT_EQ(fill.color, c.rise ? g.upColor : g.downColor);
    // At 0.5 s the fill has arrived while the tint is still fading, so the two run on separate
    // clocks.
    s.StepFor(0.15f);
    EXPECT_FLOAT_EQ(fill.fillAmount, g.fillCurve.SpriteFill(c.to));
    EXPECT_NE(fill.color, g.originColor);
    s.StepFor(0.45f);  // 0.4 s held, 0.55 s back
    EXPECT_EQ(fill.color, g.originColor);
  }
}

TEST(GaugeFill, ASecondChangeGlidesOnFromWhereTheFillStands) {
  HudScene s;
  StateIcon& g = s.Gauge(TYPE_STATE_FOOD);
  Image& fill = *g.fillImage();
  // The fill image does not use the gauge value directly; the curve maps it, so expected amounts
  // go through the curve as well.
  const auto amount = [&g](float value) { return g.fillCurve.SpriteFill(value); };
  g.ChangeGaugeState(0.9f, true);
  s.StepFor(0.2f);
  const float midway = fill.fillAmount;
  // Proves the glide was really caught between its ends; otherwise the checks below would say
  // nothing.
  ASSERT_GT(midway, amount(0.5f));
  ASSERT_LT(midway, amount(0.9f));
  g.ChangeGaugeState(0.2f, true);
  EXPECT_EQ(fill.color, g.downColor);  // below the stored 0.9
  s.world.Step();
  EXPECT_LT(fill.fillAmount, midway);
  // One step may cover less than a fifth of the remaining way. A jump to the new target would fall
  // below this bound, and a restart from 0.9 would fail the check above.
  EXPECT_GT(fill.fillAmount, amount(0.2f) + (midway - amount(0.2f)) * 0.8f);
  s.StepFor(0.5f);
  EXPECT_FLOAT_EQ(fill.fillAmount, amount(0.2f));

  // Without the animation the fill jumps and the tint is dropped.
  g.ChangeGaugeState(0.6f, false);
  EXPECT_FLOAT_EQ(fill.fillAmount, amount(0.6f));
  EXPECT_EQ(fill.color, g.originColor);
  // Gives any tween left from the earlier changes time to show itself; the fill must not move
  // again.
  s.StepFor(0.6f);
  EXPECT_FLOAT_EQ(fill.fillAmount, amount(0.6f));
}

TEST(GameOverLook, TheEmptyGaugeStaysWhiteAndTheRestFade) {
  HudScene s;
  // Gives food a visible dot, so the fade is also checked on a dot that was showing.
  s.hud->ChangeGaugeStateAdviceDotUi(Answer({{TYPE_STATE_FOOD, -3}}), TYPE_CHOICESSTATE_LEFT);
  s.hud->GameOver(TYPE_GAMEOVER_TALK_UNDER);
  StateUi& row = *s.hud->stateUi();
  s.StepFor(0.5f);
  EXPECT_FLOAT_EQ(s.Gauge(TYPE_STATE_FOOD).iconImage()->color.a, 1);  // still waiting
  EXPECT_FLOAT_EQ(s.Gauge(TYPE_STATE_FOOD).fillImage()->fillAmount, 0.5f);
  s.StepFor(0.4f);  // 0.9 s in all
  for (eStateType type : kStateOrder) {
    SCOPED_TRACE(StateTypeMemberName(type));
    StateIcon& g = s.Gauge(type);
    // The name list is indexed by the gauge type's value, so its order must follow the enum.
    const Text& name = *row.stateNameTextList[type];
    EXPECT_FLOAT_EQ(g.fillImage()->fillAmount, 0);
    if (type == TYPE_STATE_TALK) {
      EXPECT_EQ(g.iconImage()->color, GameHudLayout::kWhite);
      EXPECT_EQ(name.color, GameHudLayout::kWhite);
    } else {
      EXPECT_FLOAT_EQ(g.iconImage()->color.a, 0.2f);
      EXPECT_FLOAT_EQ(g.fillImage()->color.a, 0.2f);
      EXPECT_FLOAT_EQ(g.dotImage()->color.a, 0.2f);
      EXPECT_FLOAT_EQ(name.color.a, 0.2f);
    }
  }
  EXPECT_EQ(row.stateNameTextList[TYPE_STATE_HEALTH]->text, "건강");
}
}  // namespace

namespace {
using hud_test::HudScene;

// The limit itself counts as low: 0.2 warns and 0.21 does not. An empty gauge warns too. Flag and
// halo switch on within the call, before any step.
TEST(LowGauge, PulsesAtTwentyOrBelowAndFadesAbove) {
  struct Case {
    float value;
    bool low;
  };
  for (const Case c : {Case{0.21f, false}, Case{0.2f, true}, Case{0.05f, true}, Case{0, true}}) {
    SCOPED_TRACE(c.value);
    HudScene s;
    StateIcon& g = s.Gauge(TYPE_STATE_TALK);
    g.ChangeGaugeState(c.value, true);
    EXPECT_EQ(g.isLowWarning(), c.low);
    EXPECT_EQ(g.haloImage()->enabled, c.low);
  }

  HudScene s;
  StateIcon& g = s.Gauge(TYPE_STATE_FOOD);
  Image& halo = *g.haloImage();
  // Whole values become gauge values by dividing by 100, so this checks that 20 still meets the
  // limit after float division.
  g.ChangeGaugeState(20 / 100.0f, false);
  EXPECT_EQ(halo.color.r, g.warningColor.r);
  // Up and down, period after period, then lit and still.
  const float period = GameHudLayout::kLowPulseSec;
  for (int i = 0; i < GameHudLayout::kLowPulseBeats; ++i) {
    // Each beat starts at the low alpha, peaks after half a period and is back down at its end.
    s.StepFor(period / 2);
    EXPECT_NEAR(halo.color.a, GameHudLayout::kLowPulseMaxAlpha, 0.02f) << i;
    s.StepFor(period / 2);
    EXPECT_NEAR(halo.color.a, GameHudLayout::kLowPulseMinAlpha, 0.02f) << i;
  }
  s.StepFor(period / 2);
  EXPECT_NEAR(halo.color.a, GameHudLayout::kLowHoldAlpha, 0.02f);
  // A full further period with no change shows that the halo holds steady and is not merely
  // passing through this alpha.
  s.StepFor(period);
  EXPECT_NEAR(halo.color.a, GameHudLayout::kLowHoldAlpha, 0.02f);
  EXPECT_TRUE(halo.enabled);
  // Another change while low beats again.
  g.ChangeGaugeState(0.12f, false);
  s.StepFor(period / 2);
  EXPECT_NEAR(halo.color.a, GameHudLayout::kLowPulseMaxAlpha, 0.02f);
  s.StepFor(period / 2);
  EXPECT_NEAR(halo.color.a, GameHudLayout::kLowPulseMinAlpha, 0.02f);
  g.ChangeGaugeState(0.21f, true);
  // The flag drops at once, while the halo stays enabled until its fade is over.
  EXPECT_FALSE(g.isLowWarning());
  s.StepFor(GameHudLayout::kLowFadeOutSec + 0.05f);
  EXPECT_FALSE(halo.enabled);
  EXPECT_FLOAT_EQ(halo.color.a, 0);
  // A pulse that was not stopped would raise the alpha again within this period.
  s.StepFor(period);
  EXPECT_FLOAT_EQ(halo.color.a, 0);
}

// The halo and the fill's flash each keep their own tweens: a change while low flashes the
// fill as usual and the pulse runs on without a jump.
TEST(LowGauge, TheFlashAndThePulseRunTogether) {
  HudScene s;
  StateIcon& g = s.Gauge(TYPE_STATE_HEALTH);
  Image& fill = *g.fillImage();
  Image& halo = *g.haloImage();
  g.ChangeGaugeState(0.15f, true);
  EXPECT_EQ(fill.color, g.downColor);
  // A quarter period in, the alpha is halfway up, where a restart or a reversal would be easy to
  // see.
  s.StepFor(GameHudLayout::kLowPulseSec / 4);
  const float before = halo.color.a;
  g.ChangeGaugeState(0.1f, true);
  EXPECT_FLOAT_EQ(halo.color.a, before);
  s.world.Step();
  EXPECT_NEAR(halo.color.a, before, 0.05f);  // one step of the pulse, not a restart
  EXPECT_GT(halo.color.a, before);           // still on the way up
  EXPECT_EQ(fill.color, g.downColor);
  // Covers the whole flash, 0.4 s held and 0.55 s back.
  s.StepFor(1.0f);  // the flash is over
  EXPECT_EQ(fill.color, g.originColor);
  EXPECT_FLOAT_EQ(fill.fillAmount, g.fillCurve.SpriteFill(0.1f));
  EXPECT_TRUE(g.isLowWarning());
  const float a = halo.color.a;
  s.StepFor(0.3f);
  EXPECT_NE(halo.color.a, a);

  // The game-over look stops it.
  s.hud->GameOver(TYPE_GAMEOVER_HEALTH_UNDER);
  s.StepFor(1.0f);
  EXPECT_FALSE(g.isLowWarning());
  EXPECT_FALSE(halo.enabled);
}
}  // namespace
