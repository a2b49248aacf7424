// The card the turn loop dealt last, as the rules see it: its kind and what it carries.
#pragma once

#include <string>

#include "common/Enums.h"

class CharacterInformation;
class ClueInformation;
class SituationInformation;

struct DealtCard {
  eCardType kind = TYPE_CARD_PLAYING;
  const SituationInformation* situation = nullptr;  // situation card
  const CharacterInformation* character = nullptr;  // speaker, or the dead islander
  const ClueInformation* clue = nullptr;            // clue card
  eMagicItemCardType magic = TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS;
  eGameOverType gameOver = TYPE_GAMEOVER_FOOD_UNDER;
};

// One line for logs and scripts: "situation <cate>,<pack>,<talk> speaker=<id>", "death <id>",
// "item <type>", "clue <id>", "gameover <cause>".
std::string Describe(const DealtCard& card);
