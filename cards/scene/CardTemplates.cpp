/*
 * Assembles card nodes from shared steps. Common makes the card with its collider, body, face,
 * background and cover; AddCard attaches the component for the kind and gives it the background
 * and cover; AddFigure and AddBalloon extend the face for the kinds that need them. CardParts
 * carries the node pointers from step to step, so Common has to come first. The nodes belong to
 * the tree under the deck, and the pictures and texts that depend on content are filled in after
 * the template returns.
 */
#include "cards/scene/CardTemplates.h"

#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/CardSpeechPanel.h"
#include "cards/scene/ClueItemCard.h"
#include "cards/scene/GameOverCard.h"
#include "cards/scene/MagicItemCard.h"
#include "cards/scene/NpcDieCard.h"
#include "cards/scene/PlayingCard.h"
#include "engine/core/ComposedGroup.h"
#include "engine/core/Physics2D.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/World.h"

namespace {
SpriteHandle FrameSprite(World& w, const char* name) {
  return w.atlases().Find(w.atlases().AtlasId("cards_frame"), name);
}

SpriteRenderer& AddSprite(Node& node, SpriteHandle sprite, int order) {
  SpriteRenderer& s = node.AddComponent<SpriteRenderer>();
  s.sprite = sprite;
  s.SetSortingLayer(CardLook::kSortingLayer);
  s.sortingOrder = order;
  return s;
}

struct CardParts {
  Node* card = nullptr;
  Node* face = nullptr;
  Node* background = nullptr;
  Node* cover = nullptr;
};

// The parts every kind has. The face and the cover share one sorting order and differ in
// depth, so a card flung towards the camera draws wholly over the next one.
CardParts Common(Node& deck, const char* name) {
  // The deck must already be part of a world, because the atlases are reached through it.
  World& w = *deck.world();
  CardParts p;
  p.card = &deck.AddChild(name);
  const CardTemplates::Pose pose = CardTemplates::StandardPose();
  p.card->localPosition = pose.localPosition;
  p.card->localRotation = pose.localRotation;
  p.card->AddComponent<BoxCollider2D>(CardLook::kCardSize, CardLook::kCardLayer);
  Rigidbody2D& body = p.card->AddComponent<Rigidbody2D>();
  body.mass = CardLook::kCardMass;
  body.gravityScale = CardLook::kCardGravityScale;

  p.face = &p.card->AddChild("Face");
  ComposedGroup& group = p.face->AddComponent<ComposedGroup>();
  group.sizeUnits = CardLook::kCardSize;
  group.textureWidthPx = CardLook::kFaceTextureWidthPx;
  group.textureHeightPx = CardLook::kFaceTextureHeightPx;
  group.sortingLayer = SortingLayers::Id(CardLook::kSortingLayer);
  group.sortingOrder = CardLook::kFaceOrder;

  p.background = &p.face->AddChild("BackGround");
  // The empty handle leaves the background without a picture until CardBackGround loads one; the
  // size is fixed here to fill the card.
  AddSprite(*p.background, {}, CardLook::kBackgroundOrder).size = CardLook::kCardSize;
  p.background->AddComponent<CardBackGround>();

  p.cover = &p.card->AddChild("Blind");
  // Face and cover are both at order 0, so this small depth offset alone puts the cover in front
  // of the face.
  p.cover->localPosition.z = -0.02f;
  AddSprite(*p.cover, FrameSprite(w, CardLook::kCoverSprite), CardLook::kFaceOrder).size =
      CardLook::kCardSize;
  return p;
}

Node& AddFigure(CardParts& p) {
  Node& holder = p.face->AddChild("CharacterHolder");
  // The figure's local heights are scaled by the holder: at its rest y of -7.4 it stands at 7.43 -
  // 1.2 × 7.4 = -1.45 in the face's space.
  holder.localPosition = CardLook::kFigureHolderPos;
  holder.localScale = {CardLook::kFigureHolderScale, CardLook::kFigureHolderScale, 1};
  CardCharacter& figure = holder.AddComponent<CardCharacter>();
  figure.sortingLayerOrder = CardLook::kFigureOrder;
  figure.sortingLayerName = CardLook::kSortingLayer;
  figure.cardObj = p.card;
  return holder;
}

// Needs the ComposedGroup that Common adds to the face, since the holder is registered there. The
// holder carries position and scale, which leaves the balloon's own local y free for
// CardSpeechPanel to tween.
Node& AddBalloon(CardParts& p) {
  World& w = *p.card->world();
  Node& holder = p.face->AddChild("SpeechHolder");
  // The balloon moves on every drag frame: drawn over the face, it leaves the face's picture.
  p.face->GetComponent<ComposedGroup>()->drawnOver.push_back(&holder);
  holder.localPosition = CardLook::kBalloonHolderPos;
  holder.localScale = {CardLook::kBalloonHolderScale, CardLook::kBalloonHolderScale, 1};
  Node& balloon = holder.AddChild("SpeechPanel");
  // Starts retracted: 7.66 × 0.8 puts its centre about 6.13 above the card's centre, past the top
  // edge at 4.9. Shown at 4.377, it lies at about 3.5.
  balloon.localPosition.y = CardLook::kBalloonHiddenY;
  SpriteRenderer& sprite =
      AddSprite(balloon, FrameSprite(w, CardLook::kBalloonSprite), CardLook::kBalloonOrder);
  CardSpeechPanel& panel = balloon.AddComponent<CardSpeechPanel>();
  panel.panelBgSprReneder = &sprite;
  panel.cardObj = p.card;
  return balloon;
}

// Works for a component type that has cardBackGroundObj and blindSpriteObj fields, so a new kind
// of card needs both.
template <typename Card>
Card& AddCard(CardParts& p) {
  Card& card = p.card->AddComponent<Card>();
  card.cardBackGroundObj = p.background;
  card.blindSpriteObj = p.cover;
  return card;
}
}  // namespace

namespace CardTemplates {
Pose StandardPose() {
  // The pose is what Vec3 and Quat default to, so changing those defaults would move each newly
  // built card.
  return {};
}

Node& SituationCard(Node& deck) {
  CardParts p = Common(deck, "PlayingCard");
  PlayingCard& card = AddCard<PlayingCard>(p);
  card.cardCharacterObj = &AddFigure(p);
  card.cardSpeechPanel = &AddBalloon(p);
  return *p.card;
}

Node& GameOverCard(Node& deck) {
  CardParts p = Common(deck, "GameOverCard");
  // The leading :: selects the component class; inside this namespace the plain name means the
  // function.
  AddCard<::GameOverCard>(p);
  return *p.card;
}

Node& NpcDieCard(Node& deck) {
  CardParts p = Common(deck, "NpcDieCard");
  ::NpcDieCard& card = AddCard<::NpcDieCard>(p);
  card.cardCharacterObj = &AddFigure(p);
  Node& cross = p.face->AddChild("XSprite");
  cross.localPosition = CardLook::kCrossPos;
  SpriteRenderer& sprite =
      AddSprite(cross, FrameSprite(*deck.world(), CardLook::kCrossSprite), CardLook::kCrossOrder);
  // The cross is invisible at first, though its order of 20 already places it above the figure at
  // 5. The card receives the node through xSprObj to work with it later.
  sprite.color.a = CardLook::kCrossStartAlpha;
  card.xSprObj = &cross;
  return *p.card;
}

Node& MagicItemCard(Node& deck) {
  CardParts p = Common(deck, "MagicItemCard");
  ::MagicItemCard& card = AddCard<::MagicItemCard>(p);
  card.cardSpeechPanel = &AddBalloon(p);
  return *p.card;
}

Node& ClueItemCard(Node& deck) {
  CardParts p = Common(deck, "ClueItemCard");
  // This kind gets neither figure nor balloon, just the shared parts.
  AddCard<::ClueItemCard>(p);
  return *p.card;
}
}  // namespace CardTemplates
