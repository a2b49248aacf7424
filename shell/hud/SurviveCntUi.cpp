/*
 * Writes the survivor count and picks a font size that keeps it within its width. ChangeCntText
 * estimates the line with TextWidth and scales the font down by the excess.
 */
#include "shell/hud/SurviveCntUi.h"

#include "common/Check.h"
#include "common/TextFormat.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

float SurviveCntUi::TextWidth(std::string_view s, float fontSize) {
  // Advances in ems, measured on the bundled font.
  constexpr float kHangul = 0.94f, kDigit = 0.61f, kSpace = 0.28f, kComma = 0.30f, kOther = 0.6f;
  float ems = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of a UTF-8 character, so a Hangul syllable of three bytes
    // counts once. "생존자 12명" comes to 5.26 ems, about 179 units at size 34.
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (len > 1)
      ems += kHangul;  // every wide script the HUD shows
    else if (c >= '0' && c <= '9')
      ems += kDigit;
    else if (c == ' ')
      ems += kSpace;
    else if (c == ',' || c == '.')
      ems += kComma;
    else
      ems += kOther;
    i += len;
  }
  return ems * fontSize;
}

void SurviveCntUi::ChangeCntText(int cnt) {
  LI_CHECK(cntText, "the survivor count is built with its text");
  cntText->text = "생존자 " + TextFormat::GroupThousands(cnt) + "명";
  // Measured at the base size, not the current one, so an earlier shrink doesn't carry over. Width
  // grows in proportion to the font size, so one division is enough: 260 units at 34 become 208 at
  // 27.2.
  const float width = TextWidth(cntText->text, baseFontSize);
  cntText->fontSize = width > maxWidht ? baseFontSize * maxWidht / width : baseFontSize;
  world().RequestRedraw();
}
