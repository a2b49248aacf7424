/*
 * Scales colour components between the 0..255 and 0..1 ranges, without clamping.
 */
#include "content/Statics.h"

#include <cmath>

namespace Statics {
Color TransFloatRGB(float r, float g, float b, float /*a*/) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

Color TransFloatRGBA(float r, float g, float b, float /*a*/, float alpha) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, alpha / 255.0f};
}

Color TransIntRGB(float r, float g, float b, float /*a*/) {
  // Cut, not rounded: 0.999 * 255 is 254.745 and gives 254. Alpha stays on the 0..1 scale.
  return {std::trunc(r * 255.0f), std::trunc(g * 255.0f), std::trunc(b * 255.0f), 1.0f};
}
}  // namespace Statics
