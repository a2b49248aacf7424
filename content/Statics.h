#pragma once

#include "common/Color.h"

// Colour conversions between 0..255 components and 0..1 colours.
namespace Statics {
// (r, g, b) / 255 with alpha 1; the alpha argument is not used.
Color TransFloatRGB(float r, float g, float b, float a);
// (r, g, b, alpha) / 255; the colour's own alpha is not used.
Color TransFloatRGBA(float r, float g, float b, float a, float alpha);
// (r, g, b) * 255, each cut toward zero, alpha 1.
Color TransIntRGB(float r, float g, float b, float a);
inline Color TransIntRGB(const Color& c) {
  return TransIntRGB(c.r, c.g, c.b, c.a);
}
}  // namespace Statics
