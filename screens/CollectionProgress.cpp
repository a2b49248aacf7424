/*
 * Counts the profile's two unlock maps and turns the counts into whole percentages, holding each
 * rate as a fraction until one last integer division, so that no figure is rounded twice.
 */
#include "screens/CollectionProgress.h"

#include <algorithm>
#include <map>

#include "persistence/UserDataManager.h"

namespace CollectionProgress {
namespace {
int CountTrue(const std::map<int, bool>& map) {
  return static_cast<int>(
      std::count_if(map.begin(), map.end(), [](const auto& e) { return e.second; }));
}

// A share of the islanders beyond the starting ones, as numerator / denominator.
struct Share {
  long long num, den;
};
Share CharacterShare(const UserDataManager& p) {
  // With ten islanders or fewer in the map nothing is left to collect, and 0/1 keeps the later
  // division away from a zero denominator.
  const int extra = AllCharacters(p) - kStartingCharacters;
  if (extra <= 0) return {0, 1};
  // Fewer than ten unlocked counts as 0, not as a negative share.
  return {std::clamp(UnlockedCharacters(p) - kStartingCharacters, 0, extra), extra};
}
Share ClueShare(const UserDataManager& p) {
  const int all = AllClues(p);
  if (all <= 0) return {0, 1};
  return {UnlockedClues(p), all};
}
int FloorPercent(Share s, long long weight) {
  return static_cast<int>(weight * s.num / s.den);
}
}  // namespace

int UnlockedCharacters(const UserDataManager& p) {
  return CountTrue(p.characterUnlockDataDic);
}
int AllCharacters(const UserDataManager& p) {
  return static_cast<int>(p.characterUnlockDataDic.size());
}
int UnlockedClues(const UserDataManager& p) {
  return CountTrue(p.clueUnlockDataDic);
}
int AllClues(const UserDataManager& p) {
  return static_cast<int>(p.clueUnlockDataDic.size());
}

int CharacterPercent(const UserDataManager& p) {
  return FloorPercent(CharacterShare(p), 100);
}
int CluePercent(const UserDataManager& p) {
  return FloorPercent(ClueShare(p), 100);
}

int OverallPercent(const UserDataManager& p) {
  // Flooring the halves apart could lose a point: with both shares at 1/3, 16 + 16 gives 32, while
  // 50 * (3 + 3) / 9 gives 33.
  const Share c = ClueShare(p), h = CharacterShare(p);
  // 50 * c.num / c.den + 50 * h.num / h.den over one denominator.
  return static_cast<int>(50 * (c.num * h.den + h.num * c.den) / (c.den * h.den));
}
}  // namespace CollectionProgress
