// The islanders of the current run: who lives, who died and in which order.
#pragma once

#include <vector>

class UniformRandom;
class UserDataManager;

class CharacterManager {
 public:
  // Builds the cast from the profile's unlocked islanders.
  CharacterManager(const UserDataManager& userData, UniformRandom& random);

  void InitData();
  void InitCharacter();
  void GenerateCharacter_Fix(int id);
  // Kills fixData, or a random survivor for -1; returns the id of the last death.
  int KillCharacter(int fixData);
  void DeleteCharacter_Fix(int id);
  // A random survivor: 0 with none; the only one even if ignored; else never ignoreId.
  int GetRandomCharacter(int ignoreId);
  // True for ids below 2 (the guides); otherwise whether the id is alive.
  bool CheckSurviveCharacter(int id) const;

  std::vector<int> surviveCharacterIdList;
  std::vector<int> dieCharacterIdList;
  int survivalCnt = 0;
  int maxCharacterCnt = 0;

 private:
  const UserDataManager& userData_;
  UniformRandom& random_;
};
