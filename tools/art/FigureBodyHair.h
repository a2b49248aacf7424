// Hair variants of the character atlas: hair_1 .. hair_30, some with a hair_N_skin companion.
#pragma once

class SpriteSheet;

namespace FigureBodyArt {
void AddHair(SpriteSheet& sheet);
}  // namespace FigureBodyArt
