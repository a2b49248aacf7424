/*
 * Creates a figure under the holder node, dresses it and animates it. Awake makes the figure,
 * Start sorts its sprites, turns them transparent and sinks it, RunGenerateAction raises it and
 * fades it in, and Update turns it against the card's tilt. Start has to run before
 * RunGenerateAction, which animates from the sunk, transparent state.
 */
#include "cards/scene/CardCharacter.h"

#include <cmath>

#include "cards/scene/CardLook.h"
#include "content/CharacterInformation.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacter.h"

void CardCharacter::Awake() {
  World& w = world();
  character = &RivudiCharacter::Create(node(), {&w.atlases(), w.atlases().AtlasId("character")});
  const float s = CardLook::kFigureScale;
  character->node().localScale = {s, s, 1};
}

void CardCharacter::ForEachPartSprite(const std::function<void(SpriteRenderer&)>& fn) {
  if (!character) return;
  for (auto& [type, part] : character->objDic) {
    auto* p = static_cast<RivudiCharacterPart*>(part);
    if (SpriteRenderer* m = p->main()) fn(*m);
    if (SpriteRenderer* s = p->skin()) fn(*s);
  }
}

void CardCharacter::Start() {
  if (!character) return;
  const int layer = SortingLayers::Id(sortingLayerName);
  ForEachPartSprite([&](SpriteRenderer& sprite) {
    sprite.sortingOrder = sortingLayerOrder;
    sprite.sortingLayer = layer;
    sprite.maskInteraction = maskInteraction;
    sprite.color.a = 0;
  });
  // The sink follows the figure's own down direction. An unturned figure at y 0 would go to -14,
  // then rise 6.6 units to rest at -7.4.
  Node& figure = character->node();
  figure.localPosition =
      figure.localPosition - figure.localRotation.Rotate({0, CardLook::kFigureSinkUnits, 0});
}

void CardCharacter::ApplyCharacterInfo(const CharacterInformation& characterInfo) {
  characterType = characterInfo.type;
  if (character) character->ApplyCharInfomation(characterInfo, true, true);
}

void CardCharacter::RunGenerateAction() {
  if (!character) return;
  World& w = world();
  Node* figure = &character->node();
  w.tweens()
      .To([figure] { return figure->localPosition.y; },
          [figure](float y) { figure->localPosition.y = y; }, CardLook::kFigureRestY,
          CardLook::kFigureRiseSec)
      .SetEase(Ease::OutCubic)
      .SetTarget(figure);
  ForEachPartSprite([&](SpriteRenderer& sprite) {
    SpriteRenderer* s = &sprite;
    // The tween writes the whole colour, so a tint changed while it runs is overwritten.
    Color end = s->color;
    end.a = 1;
    w.tweens()
        .To([s] { return s->color; }, [s](Color c) { s->color = c; }, end, CardLook::kFigureRiseSec)
        .SetEase(Ease::OutCubic)
        .SetTarget(s);
  });
}

void CardCharacter::Update(float) {
  if (!character || !cardObj) return;
  Quat q = character->node().localRotation;
  // In steps of about half a degree: a figure that turns by less than that looks the same,
  // and the card face it lies on is composed again only when it turns by a step.
  const float z = CardLook::kFigureCounterTilt * cardObj->localRotation.z;
  // A card z of 0.024 gives -0.0144, which is -3.6 steps, rounded to -4 and stored as -0.016.
  // Replacing z alone changes the quaternion's length, hence the normalizing below.
  q.z = std::round(z / CardLook::kFigureCounterTiltStep) * CardLook::kFigureCounterTiltStep;
  character->node().localRotation = q.Normalized();
}
