// How the cards are built and how they move on their own, in one place: sizes in world
// units (100 pixels each), sorting, the entry flips, the fling's physics and the balloon.
#pragma once

#include "common/Color.h"
#include "common/Palette.h"
#include "engine/core/Math.h"

namespace CardLook {
// The card: a 700 x 980 picture.
inline constexpr Vec2 kCardSize{7.0f, 9.8f};
inline constexpr int kFaceTextureWidthPx = 700;
inline constexpr int kFaceTextureHeightPx = 980;
inline constexpr const char* kSortingLayer = "card";
inline constexpr const char* kCardLayer = "cardcamera";  // the layer the finger's query reads
inline constexpr const char* kCoverSprite = "card_back";
inline constexpr const char* kStackSprite = "card_back_stack";
inline constexpr const char* kCrossSprite = "img_die_cross";
inline constexpr const char* kBalloonSprite = "img_speech_balloon";

// Order inside a card face, back to front.
inline constexpr int kBackgroundOrder = 0;
inline constexpr int kFigureOrder = 5;
inline constexpr int kCrossOrder = 20;
inline constexpr int kBalloonOrder = 30;
// Order on the "card" layer: the stack of backs under every card; a card's face and its cover
// share one order and differ in depth, so a flung card draws wholly over the next one.
inline constexpr int kStackOrder = -20;
inline constexpr int kFaceOrder = 0;

// The figure's holder: the figure rises to its local y of -7.4 (scale 1.3), which puts its
// feet on the card's bottom edge and its head in the middle.
inline constexpr Vec3 kFigureHolderPos{0, 7.43f, -0.1f};
inline constexpr float kFigureHolderScale = 1.2f;
inline constexpr float kFigureScale = 1.3f;
inline constexpr float kFigureSinkUnits = 14;
inline constexpr float kFigureRestY = -7.4f;
inline constexpr float kFigureRiseSec = 0.3f;
inline constexpr float kFigureCounterTilt = -0.6f;
inline constexpr float kFigureCounterTiltStep = 0.004f;  // of the quaternion's z: ~0.46 degrees

// The balloon's holder: shown at local y 4.377 it lies inside the card's top; retracted at
// 7.66 it is wholly above the card's edge, where the face cuts it off.
inline constexpr Vec3 kBalloonHolderPos{0, 0, -0.2f};
inline constexpr float kBalloonHolderScale = 0.8f;
inline constexpr float kBalloonShownY = 4.377f;
inline constexpr float kBalloonHiddenY = 7.66f;
inline constexpr float kBalloonMoveSec = 0.2f;
inline constexpr float kBalloonTextFadeSec = 0.3f;
inline constexpr float kBalloonTextOffsetUnits = 2.19f;
// The answer text on the overlay: canvas units of the reference screen.
inline constexpr Vec2 kAnswerTextSize{420, 170};
inline constexpr float kAnswerFontSize = 46;
inline constexpr Color kAnswerTextColor = Palette::kInk;

// The islander-death card's picture, under the figure and its cross.
inline constexpr const char* kNpcDieBackground = "CardBackGround/img_back_0";
// The islander-death card's cross over the figure.
inline constexpr Vec3 kCrossPos{0, -0.2f, -0.5f};
inline constexpr float kCrossStartAlpha = 0.0f;
inline constexpr float kCrossFadeSec = 0.5f;

// Entry flips: wait, turn edge-on (cubic in), the face shows, turn back (cubic out).
struct EntryTiming {
  float waitSec;
  float toEdgeSec;
  float backSec;
};
inline constexpr EntryTiming kStandardEntry{0.3f, 0.3f, 0.25f};
inline constexpr EntryTiming kGameOverEntry{0.9f, 0.5f, 0.4f};

// The fling: one step of force and torque scaled by a random power, then gravity.
inline constexpr float kFlingPowerMin = 0.1f;
inline constexpr float kFlingPowerMax = 1.0f;
inline constexpr Vec2 kFlingForce{-1500, -600};  // for a left answer at power 1
inline constexpr float kFlingTorque = 2000;
inline constexpr float kCardMass = 1;
inline constexpr float kCardGravityScale = 1.5f;
inline constexpr float kDestroyAfterFlingSec = 0.4f;
// A slow fling would still cover the table when it goes: the face fades out on its way,
// wholly gone two frames before the card is destroyed.
inline constexpr float kFlingFadeDelaySec = 0.08f;
inline constexpr float kFlingFadeSec = 0.286f;

// The spring-back of a card let go in the neutral zone.
inline constexpr float kSpringBackSec = 0.2f;
}  // namespace CardLook
