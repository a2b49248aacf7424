// What answering a clue card does (RunSession::Answer applies it for every caller).
#pragma once

class ClueInformation;
class IGameHud;
class UserDataManager;

namespace ClueItemCardRules {
// Shows the new-clue pop-up, unlocks the clue in the profile and returns whether the real
// ending is due (every clue found and the real ending not yet seen).
bool Choose(const ClueInformation& clue, UserDataManager& userData, IGameHud& hud);
}  // namespace ClueItemCardRules
