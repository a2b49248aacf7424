// The scene card pictures, each drawn into a full 700 x 980 card canvas.
#pragma once

#include "tools/art/ArtCanvas.h"

namespace SceneCards {
void Beach(ArtCanvas& c);
void Jungle(ArtCanvas& c);
void Cave(ArtCanvas& c);
void Campfire(ArtCanvas& c);
void Storm(ArtCanvas& c);
void Night(ArtCanvas& c);
void Shipwreck(ArtCanvas& c);
void Spring(ArtCanvas& c);
void Cliff(ArtCanvas& c);
void Hut(ArtCanvas& c);
void ForestPath(ArtCanvas& c);
void TidePools(ArtCanvas& c);
void Sunrise(ArtCanvas& c);
void BeachRain(ArtCanvas& c);
void Lagoon(ArtCanvas& c);
void Ruins(ArtCanvas& c);
void Hill(ArtCanvas& c);
void Fog(ArtCanvas& c);
void Dusk(ArtCanvas& c);
void Fishing(ArtCanvas& c);
void StarrySky(ArtCanvas& c);
void Waterfall(ArtCanvas& c);
void Raft(ArtCanvas& c);
void TutorialLeft(ArtCanvas& c);
void TutorialRight(ArtCanvas& c);
void TutorialGauges(ArtCanvas& c);
void DefaultBack(ArtCanvas& c);
}  // namespace SceneCards
