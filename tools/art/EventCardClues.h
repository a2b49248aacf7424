// The found objects of the clue cards, drawn over the discovery ground.
#pragma once

#include "tools/art/ArtCanvas.h"

namespace EventCardClues {
inline constexpr int kCount = 24;
// Draws clue id's object around the card centre.
void DrawObject(ArtCanvas& c, int id);
}  // namespace EventCardClues
