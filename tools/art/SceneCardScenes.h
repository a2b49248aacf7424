// The scene card pictures, each drawn into a full 700 x 980 card canvas.
#pragma once

#include <array>

#include "tools/art/ArtCanvas.h"
#include "tools/art/GaugeIcons.h"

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
// The four gauges with the HUD's icons; TutorialGaugeSpots says where each icon lies: its
// frame's centre on the card and its scale.
void TutorialGauges(ArtCanvas& c);
struct TutorialGaugeSpot {
  GaugeIcons::Gauge gauge;
  double x, y, scale;
};
std::array<TutorialGaugeSpot, 4> TutorialGaugeSpots();
void DefaultBack(ArtCanvas& c);
}  // namespace SceneCards
