/*
 * Picks the picture for a card's background and puts it on the SpriteRenderer of the same node;
 * without such a renderer nothing changes. Assets must be handed over before a picture is applied,
 * and random too when the situation's background id is -1.
 */
#include "cards/scene/CardBackGround.h"

#include "common/CommonConfig.h"
#include "common/UniformRandom.h"
#include "content/AssetManager.h"
#include "content/SituationInformation.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/World.h"

void CardBackGround::ApplySituationInfo(const SituationInformation& situationInfo) {
  int type = situationInfo.backgroundId;
  if (type == -1) type = random->Range(1, CommonConfig::MAX_BGTYPE_CNT);
  bgType = type;
  const SituationLocation& at = situationInfo.situationLocation;
  // Category 0, pack 0, talk 2 loads img_tuto_3, for example, while bgType still holds the number
  // chosen above.
  if (at.categoryId == 0 && at.packId == 0 && at.talkId >= 0 && at.talkId <= 2)
    ChangeBackGroundSprite("CardBackGround/img_tuto_" + std::to_string(at.talkId + 1));
  else
    ChangeBackGroundSprite("CardBackGround/img_" + std::to_string(type));
}

void CardBackGround::ApplyGameOverType(eGameOverType gameOverType) {
  ChangeBackGroundSprite("CardBackGround/img_gameover_" +
                         std::to_string(static_cast<int>(gameOverType)));
}

void CardBackGround::ChangeBackGroundSprite(const std::string& path) {
  if (SpriteRenderer* sprite = node().GetComponent<SpriteRenderer>())
    sprite->sprite = assets->LoadSprite(path);
}
