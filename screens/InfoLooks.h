// The colours that tell special information apart, on cards and pop-ups alike.
#pragma once

#include "common/Color.h"

class CharacterCollectCardInfoBtn;
class Node;
class Text;

namespace InfoLooks {
Color Gold();
// The name plate: a dark plate with a white name, or a gold plate with a black name.
void ApplyNamePlate(Node& plate, Text& name, bool isSpecial);
// The info button: the price tag while special information is not bought, else the key mark
// (gold once bought).
void ApplyInfoBtn(CharacterCollectCardInfoBtn& button, bool isSpecial, bool isBought, int keyCost);
// A pop-up's name: gold for a special entry, else black.
Color NameColor(bool isSpecial);
}  // namespace InfoLooks
