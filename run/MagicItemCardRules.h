// What answering a magic item card does (RunSession::Answer applies it for every caller).
#pragma once

#include "common/Enums.h"

class PlayerDataManager;
class StateManager;

namespace MagicItemCardRules {
// Left answer: use the item.
void RunMagic(eMagicItemCardType type, StateManager& stateMng, PlayerDataManager& playerData);
// Right answer: pass. A declined rebirth still counts as used.
void CancleMagic(eMagicItemCardType type, PlayerDataManager& playerData);
}  // namespace MagicItemCardRules
