// The survivor count under the stat row: "생존자 12명" on a badge. The text keeps within
// maxWidht: a longer number gets a smaller font.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"

class Text;

class SurviveCntUi final : public Component {
 public:
  Text* cntText = nullptr;
  float maxWidht = 208;     // canvas units
  float baseFontSize = 34;  // the size when the text fits

  void ChangeCntText(int cnt);

  // Width of a line in the game's font (Nanum Gothic Bold advances), canvas units.
  static float TextWidth(std::string_view utf8, float fontSize);
};
