/*
 * Fills the given sheet by calling the kit's clothing groups one after another: shoes, bottoms,
 * tops, coats, then whole-body.
 */
#include "tools/art/FigureClothesArt.h"

#include "tools/art/FigureClothesKit.h"
#include "tools/art/SpriteSheet.h"

namespace FigureClothesArt {
void AddTo(SpriteSheet& sheet) {
  FigureClothesKit::AddShoes(sheet);
  FigureClothesKit::AddBottoms(sheet);
  FigureClothesKit::AddTops(sheet);
  FigureClothesKit::AddCoats(sheet);
  FigureClothesKit::AddWholeBody(sheet);
}
}  // namespace FigureClothesArt
