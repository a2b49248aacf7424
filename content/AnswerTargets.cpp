/*
 * Resolves one side of a row to the rows that may follow, testing the end mark first, then the
 * talk list, the forward mark and the explicit target. Only the forward step is checked with
 * rowExists.
 */
#include "content/AnswerTargets.h"

#include "content/SituationInformation.h"

std::vector<SituationLocation> AnswerTargets(
    const SituationInformation& row, bool left,
    const std::function<bool(const SituationLocation&)>& rowExists) {
  const SituationLocation& target = left ? row.leftChangeLocation : row.rightChangeLocation;
  const std::vector<int>& talks = left ? row.leftChangeTalkIdList : row.rightChangeTalkIdList;
  const SituationLocation& at = row.situationLocation;
  if (target == SituationLocation::End()) return {};
  // A list with fewer than two talks is ignored and the target decides.
  if (talks.size() >= 2) {
    std::vector<SituationLocation> out;
    for (int talk : talks) out.push_back({at.categoryId, at.packId, talk});
    return out;
  }
  if (target == SituationLocation::Forward()) {
    const SituationLocation next{at.categoryId, at.packId, at.talkId + 1};
    if (rowExists(next)) return {next};
    return {};
  }
  return {target};
}
