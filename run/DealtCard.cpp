/*
 * Turns a dealt card into one line of text; the kind decides which fields are read.
 */
#include "run/DealtCard.h"

#include "content/CharacterInformation.h"
#include "content/ClueInformation.h"
#include "content/SituationInformation.h"

std::string Describe(const DealtCard& card) {
  switch (card.kind) {
    case TYPE_CARD_PLAYING: {
      // A situation card needs both pointers set. Location 1,0,0 with speaker 1 gives "situation
      // 1,0,0 speaker=1".
      const SituationLocation& at = card.situation->situationLocation;
      return "situation " + std::to_string(at.categoryId) + "," + std::to_string(at.packId) + "," +
             std::to_string(at.talkId) + " speaker=" + std::to_string(card.character->id);
    }
    case TYPE_CARD_NPCDIE: return "death " + std::to_string(card.character->id);
    case TYPE_CARD_MAGICITEM: return "item " + std::to_string(card.magic);
    case TYPE_CARD_CLUEITEM: return "clue " + std::to_string(card.clue->id);
    case TYPE_CARD_GAMEOVER: return "gameover " + std::to_string(card.gameOver);
    case TYPE_CARD_ENDING: return "ending";
  }
  // Reached only by a kind without a case above; the line is then empty.
  return {};
}
