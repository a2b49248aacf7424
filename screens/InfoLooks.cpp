/*
 * Turns an entry's special and bought flags into colours and button states, keeping no state of
 * its own.
 */
#include "screens/InfoLooks.h"

#include "content/Statics.h"
#include "engine/core/Ui.h"
#include "screens/CharacterCollectCardInfoBtn.h"

namespace InfoLooks {
Color Gold() {
  return Statics::TransFloatRGB(255, 181, 39, 255);
}

void ApplyNamePlate(Node& plate, Text& name, bool isSpecial) {
  // A plate without an Image is left alone, but the name still gets its colour.
  if (Image* image = plate.GetComponent<Image>())
    image->color = isSpecial ? Statics::TransFloatRGBA(255, 181, 39, 255, 166)
                             : Statics::TransFloatRGBA(0, 0, 0, 255, 166);
  name.color =
      isSpecial ? Statics::TransFloatRGB(0, 0, 0, 255) : Statics::TransFloatRGB(255, 255, 255, 255);
}

void ApplyInfoBtn(CharacterCollectCardInfoBtn& button, bool isSpecial, bool isBought, int keyCost) {
  // The price is handed over for bought entries too, before the button's look is chosen.
  if (isSpecial) button.SetKeyCost(keyCost);
  if (!isSpecial)
    button.SetNormalInfoBtn();
  else if (!isBought)
    button.SetSpecialUnBoughtInfoBtn();
  else
    button.SetSpecialBoughtInfoBtn();
}

Color NameColor(bool isSpecial) {
  return isSpecial ? Gold() : Statics::TransFloatRGB(0, 0, 0, 255);
}
}  // namespace InfoLooks
