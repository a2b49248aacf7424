#include "tools/art/FigureClothesArt.h"

#include "tools/art/SpriteSheet.h"

namespace FigureClothesArt {
void AddTo(SpriteSheet&) {}
}  // namespace FigureClothesArt
