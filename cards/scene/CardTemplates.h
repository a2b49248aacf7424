// The five card templates, built in code: each makes a card object of its kind under the
// deck, with its collider on the "cardcamera" layer, its still body, its face (a composed
// picture that the card's edges cut) and the cover that shows until the entry flip.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace CardTemplates {
struct Pose {
  Vec3 localPosition;
  Quat localRotation;
};
// Every card is placed on the deck with this pose: the deck's origin, unturned, so a drag
// starts without a jump.
Pose StandardPose();

Node& SituationCard(Node& deck);
Node& GameOverCard(Node& deck);
Node& NpcDieCard(Node& deck);
Node& MagicItemCard(Node& deck);
Node& ClueItemCard(Node& deck);
}  // namespace CardTemplates
