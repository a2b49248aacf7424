// The cards in the real scene: when they can be picked up, what holding them shows and
// sounds, how an answered card leaves, and what their faces show.
#include <gtest/gtest.h>

#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardControl.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/CardSpeechPanel.h"
#include "cards/scene/CardTemplates.h"
#include "cards/scene/DeckCard.h"
#include "cards/scene/GameOverCard.h"
#include "common/Clips.h"
#include "content/AssetManager.h"
#include "content/SituationInformation.h"
#include "engine/core/ComposedGroup.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacter.h"
#include "game/GameSceneHarness.h"
#include "run/RunSession.h"
#include "run/scene/GameRun.h"
#include "shell/GameServices.h"

namespace {
using Options = GameSceneHarness::Options;

CardSpeechPanel* Balloon(Node* card) {
  return card ? card->GetComponentInChildren<CardSpeechPanel>() : nullptr;
}

TEST(Cards, ACardStillFlippingInCannotBePickedUp) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_FALSE(g.topDeckCard()->isCanControl);
  // The finger lands during the flip and keeps moving after the card could be held.
  g.Drag({-20, 0}, false, 5);
  g.StepSec(1.0f);
  ASSERT_TRUE(g.topDeckCard()->isCanControl);
  g.MoveBy({-g.world().screen().widthPx * 0.4f, 0});
  EXPECT_NEAR(g.topCard()->localPosition.x, 0, 1e-5);
  g.Release();
  EXPECT_EQ(g.run().answerCount(), 0);
  // A new touch picks it up.
  EXPECT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
}

TEST(Cards, HoldingSwitchesTheBalloonAndSoundsOncePerSide) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  const float w = static_cast<float>(g.world().screen().widthPx);
  CardSpeechPanel* balloon = Balloon(g.topCard());
  const SituationInformation& record = *g.session().situationMng.nowSituationData.situationInfo;
  effects.effects.clear();
  g.Drag({-w * 0.3f, 0}, false);
  g.MoveBy({-w * 0.03f, 0});  // a wiggle within the left side
  g.MoveBy({w * 0.03f, 0});
  EXPECT_EQ(effects.Count(Clips::cardChoice_sfx), 1);
  // Right, then left again, without letting go: a sound each, the balloon following.
  g.MoveBy({w * 0.6f, 0});
  g.StepSec(0.3f);
  EXPECT_TRUE(balloon->panelBgSprReneder->flipX);
  EXPECT_EQ(balloon->uiTextObj->text, record.rightAnswerStr);
  g.MoveBy({-w * 0.6f, 0});
  g.StepSec(0.3f);
  EXPECT_FALSE(balloon->panelBgSprReneder->flipX);
  EXPECT_EQ(balloon->uiTextObj->text, record.leftAnswerStr);
  EXPECT_EQ(effects.Count(Clips::cardChoice_sfx), 3);
  // Back in the middle and let go: it springs back, answering nothing.
  g.MoveBy({w * 0.3f, 0});
  g.Release();
  g.StepSec(0.3f);
  EXPECT_EQ(g.run().answerCount(), 0);
  EXPECT_NEAR(balloon->uiTextObj->color.a, 0, 1e-3);  // the balloon went back up
}

TEST(Cards, AnAnsweredCardFliesInFrontAndGoesAfterFourTenths) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  NodeRef answered = g.topCard();
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_RIGHT));
  Node* next = g.topCard();
  ASSERT_NE(next, answered.get());
  EXPECT_LT(answered->WorldPosition().z, next->WorldPosition().z);  // nearer the camera
  EXPECT_FALSE(answered->GetComponent<DeckCard>()->isCanControl);
  CardSpeechPanel* balloon = Balloon(answered.get());
  EXPECT_FALSE(balloon->isDoSync);  // it spins with the card now
  g.StepSec(0.15f);
  EXPECT_GT(answered->WorldPosition().x, 0.1f);  // a right answer flies right
  EXPECT_LT(
      answered->LocalEuler().z > 180 ? answered->LocalEuler().z - 360 : answered->LocalEuler().z,
      0);  // and turns clockwise
  g.StepSec(0.3f);
  EXPECT_FALSE(answered);
  EXPECT_EQ(g.topCard(), next);
}

// The share of the screen a card still covers (its turned outline's bounding box, clipped).
float ScreenShareCovered(World& world, Node& card) {
  const WorldTransform t = card.GetWorldTransform();
  const ScreenSize screen = world.screen();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec2 c : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec3 corner =
        t.Apply({c.x * CardLook::kCardSize.x / 2, c.y * CardLook::kCardSize.y / 2, 0});
    const Vec2 p = world.camera().WorldToScreen(corner, screen);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const float w = static_cast<float>(screen.widthPx), h = static_cast<float>(screen.heightPx);
  const float cw = std::max(0.0f, std::min(x1, w) - std::max(x0, 0.0f));
  const float ch = std::max(0.0f, std::min(y1, h) - std::max(y0, 0.0f));
  return cw * ch / (w * h);
}

// However weak the throw, in the last frame before a flung card is destroyed it has left the
// screen or faded out: it never vanishes in mid-flight.
TEST(Cards, AFlungCardIsOutOfSightBeforeItIsDestroyed) {
  struct Case {
    int widthPx, heightPx;
  };
  for (const Case c : {Case{540, 960}, Case{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(c.widthPx) + "x" + std::to_string(c.heightPx));
    int flings = 0, faded = 0;
    for (uint64_t seed = 3; flings < 15 && seed < 10; ++seed) {
      GameSceneHarness g(Options{.widthPx = c.widthPx, .heightPx = c.heightPx, .seed = seed});
      ASSERT_TRUE(g.ok());
      g.Load("GameScene");
      for (int i = 0; i < 15 && g.WaitForControllableCard(); ++i) {
        NodeRef flung = g.topCard();
        // The game-over card stays until the scene goes.
        if (dynamic_cast<GameOverCard*>(flung->GetComponent<DeckCard>())) break;
        if (!g.Answer(i % 2 ? TYPE_CHOICESSTATE_RIGHT : TYPE_CHOICESSTATE_LEFT)) break;
        float alpha = 1, share = 1;
        for (int step = 0; step < 60 && flung; ++step) {
          alpha = flung->GetComponentInChildren<ComposedGroup>()->tint.a;
          share = ScreenShareCovered(g.world(), *flung.get());
          g.Step();
        }
        ASSERT_FALSE(flung) << "a flung card is destroyed";
        ++flings;
        faded += share > 0.001f;
        EXPECT_TRUE(share <= 0.001f || alpha <= 0.05f)
            << "fling " << i << " went while covering " << share * 100
            << " % of the screen at alpha " << alpha;
      }
    }
    EXPECT_GE(flings, 15);
    EXPECT_GT(faded, 0) << "some throw was weak enough to need the fade";
  }
}

TEST(Cards, FacesShowThePlaceOrTheTutorialsPicture) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  World& w = g.world();
  const AssetManager& assets = GameServices::getInstance(w)->assets();
  Node& node = w.sceneRoot().AddChild("bg");
  SpriteRenderer& sprite = node.AddComponent<SpriteRenderer>();
  CardBackGround& bg = node.AddComponent<CardBackGround>();
  bg.random = &GameServices::getInstance(w)->random();
  bg.assets = &GameServices::getInstance(w)->assets();
  SituationInformation record;
  record.backgroundId = -1;
  record.situationLocation = {3, 0, 0};
  bool seen[25] = {};
  for (int i = 0; i < 2000; ++i) {
    bg.ApplySituationInfo(record);
    ASSERT_GE(bg.bgType, 1);
    ASSERT_LE(bg.bgType, 23);
    seen[bg.bgType] = true;
    ASSERT_EQ(sprite.sprite, assets.LoadSprite("CardBackGround/img_" + std::to_string(bg.bgType)));
  }
  for (int n = 1; n <= 23; ++n) EXPECT_TRUE(seen[n]) << n;
  for (int talk = 0; talk < 3; ++talk) {
    record.backgroundId = 7;
    record.situationLocation = {0, 0, talk};
    bg.ApplySituationInfo(record);
    EXPECT_EQ(sprite.sprite,
              assets.LoadSprite("CardBackGround/img_tuto_" + std::to_string(talk + 1)));
    EXPECT_TRUE(sprite.sprite);
  }
}

TEST(Cards, TheFirstTutorialCardHasNoIslander) {
  GameSceneHarness first(Options{.tutorialSeen = false});
  ASSERT_TRUE(first.ok());
  first.Load("GameScene");
  ASSERT_TRUE(first.WaitForControllableCard());
  CardCharacter* figure = first.topCard()->GetComponentInChildren<CardCharacter>();
  ASSERT_NE(figure, nullptr);
  EXPECT_FALSE(figure->character->node().activeSelf());
  first.StepSec(0.8f);
  EXPECT_EQ(first.TextOf("CharacterNameText"), "왼쪽 넘기기 튜토리얼");  // the label, not a name
}
}  // namespace

namespace {
// A wiring fault is loud: a factory or a card started without what its builder must hand it
// stops the program and says what is missing, instead of quietly dealing nothing.
TEST(CardsDeathTest, WiringLeftOutStopsTheProgramWithItsName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        World world;
        world.sceneRoot().AddChild("CardControl").AddComponent<CardControl>();
        world.Step();
      },
      "wiring fault at .*CardControl.cpp.*card factory");
  EXPECT_DEATH(
      {
        World world;
        Node& deck = world.sceneRoot().AddChild("Deck");
        CardTemplates::SituationCard(deck);
        world.Step();
      },
      "wiring fault at .*DeckCard.cpp.*context");
}
}  // namespace
