/*
 * Fixed facts about character parts: how many indices each type has and which types count as top
 * clothes.
 */
#include "content/ItemStatic.h"

namespace ItemStatic {
int GetCharacterPartMaxCnt(eCharacterPartType type) {
  switch (type) {
    case TYPE_CHARACTERPART_BODY: return 1;
    case TYPE_CHARACTERPART_HEAD: return 1;
    case TYPE_CHARACTERPART_SHOES: return 31;
    case TYPE_CHARACTERPART_EYE: return 31;
    case TYPE_CHARACTERPART_EYEBROW: return 31;
    case TYPE_CHARACTERPART_HAIR: return 31;
    case TYPE_CHARACTERPART_MOUSE: return 31;
    case TYPE_CHARACTERPART_BOTCLOTHES: return 31;
    // A count, not a last index: 43 allows 0 to 42.
    case TYPE_CHARACTERPART_TOPCLOTHES: return 43;
    case TYPE_CHARACTERPART_COAT: return 31;
    case TYPE_CHARACTERPART_WHOLEBODYCLOTHES: return 16;
  }
  // Reached only by a value that matches no case above.
  return 0;
}

bool GetIsTopClothes(eCharacterPartType type) {
  return type == TYPE_CHARACTERPART_TOPCLOTHES || type == TYPE_CHARACTERPART_COAT;
}
}  // namespace ItemStatic
