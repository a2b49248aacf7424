#include "persistence/SavedRun.h"

std::string Describe(const SavedRun& r) {
  const SituationLocation& at = r.saveSituationData.location;
  std::string line = "next=" + std::to_string(at.categoryId) + "," + std::to_string(at.packId) +
                     "," + std::to_string(at.talkId) +
                     " speaker=" + std::to_string(r.saveSituationData.characterId) + " gauges=";
  for (std::size_t i = 0; i < r.gauges.size(); ++i)
    line += (i ? "," : "") + std::to_string(r.gauges[i]);
  line += " day=" + std::to_string(r.dayCnt) + " dead=";
  for (std::size_t i = 0; i < r.dieCharacterList.size(); ++i)
    line += (i ? ";" : "") + std::to_string(r.dieCharacterList[i]);
  return line;
}
