/*
 * Declares the single call that adds clothing to a SpriteSheet.
 */
#pragma once

class SpriteSheet;

namespace FigureClothesArt {
void AddTo(SpriteSheet& sheet);
}  // namespace FigureClothesArt
