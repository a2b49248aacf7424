/*
 * Declares one entry point, for which a forward-declared SpriteSheet is enough.
 */
#pragma once

class SpriteSheet;

namespace FigureBodyArt {
void AddTo(SpriteSheet& sheet);
}  // namespace FigureBodyArt
