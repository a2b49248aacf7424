/*
 * Moves islander ids from a list of the living to a list of the dead. The constructor fills the
 * living list from the profile's unlock map. KillCharacter picks the victim and leaves the move to
 * DeleteCharacter_Fix, which changes survivalCnt in step with the list.
 */
#include "run/CharacterManager.h"

#include <algorithm>

#include "common/UniformRandom.h"
#include "persistence/UserDataManager.h"

CharacterManager::CharacterManager(const UserDataManager& userData, UniformRandom& random)
    : userData_(userData), random_(random) {
  InitData();
  InitCharacter();
}

void CharacterManager::InitData() {
  surviveCharacterIdList.clear();
  dieCharacterIdList.clear();
  survivalCnt = 0;
  maxCharacterCnt = 0;
}

void CharacterManager::InitCharacter() {
  for (const auto& [id, unlocked] : userData_.characterUnlockDataDic) {
    if (!unlocked) continue;
    GenerateCharacter_Fix(id);
    // Counted here and not in GenerateCharacter_Fix, so adding an id through that method alone
    // raises survivalCnt but not the starting size.
    ++maxCharacterCnt;
  }
}

void CharacterManager::GenerateCharacter_Fix(int id) {
  surviveCharacterIdList.push_back(id);
  ++survivalCnt;
}

int CharacterManager::KillCharacter(int fixData) {
  const int victim = fixData == -1 ? GetRandomCharacter(-1) : fixData;
  DeleteCharacter_Fix(victim);
  // An id that is not alive moves nothing, so the previous death comes back: with 4 the last dead,
  // KillCharacter(9) returns 4 if 9 is not among the living.
  return dieCharacterIdList.empty() ? victim : dieCharacterIdList.back();
}

void CharacterManager::DeleteCharacter_Fix(int id) {
  auto it = std::find(surviveCharacterIdList.begin(), surviveCharacterIdList.end(), id);
  if (it == surviveCharacterIdList.end()) return;
  surviveCharacterIdList.erase(it);
  dieCharacterIdList.push_back(id);
  --survivalCnt;
}

int CharacterManager::GetRandomCharacter(int ignoreId) {
  const int count = static_cast<int>(surviveCharacterIdList.size());
  if (count == 0) return 0;
  if (count == 1) return surviveCharacterIdList.front();
  // The unlock map's keys are unique, so two or more survivors include one that is not ignoreId
  // and the redraw can end.
  while (true) {
    const int id = surviveCharacterIdList[static_cast<std::size_t>(random_.Range(0, count))];
    if (ignoreId == -1 || id != ignoreId) return id;
  }
}

bool CharacterManager::CheckSurviveCharacter(int id) const {
  if (id < 2) return true;
  return std::find(surviveCharacterIdList.begin(), surviveCharacterIdList.end(), id) !=
         surviveCharacterIdList.end();
}
