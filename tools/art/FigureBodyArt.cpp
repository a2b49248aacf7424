#include "tools/art/FigureBodyArt.h"

#include "tools/art/SpriteSheet.h"

namespace FigureBodyArt {
void AddTo(SpriteSheet&) {}
}  // namespace FigureBodyArt
