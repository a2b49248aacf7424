/*
 * Formats a location for messages; Forward() prints as "(-1, -1, -1)".
 */
#include "content/SituationLocation.h"

std::string SituationLocation::ToString() const {
  return "(" + std::to_string(categoryId) + ", " + std::to_string(packId) + ", " +
         std::to_string(talkId) + ")";
}
