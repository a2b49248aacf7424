/*
 * Maps situation-table and character-part enum values to fixed lowercase strings through two
 * independent switches that keep no state.
 */
#include "content/TypeStringUtill.h"

namespace TypeStringUtill {
std::string GetSituationDataTypeStr(eSituationTableType type) {
  switch (type) {
    case TYPE_SITUATIONDATA_TEST: return "test";
    case TYPE_SITUATIONDATA_TEST2: return "test2";
    case TYPE_SITUATIONDATA_FANSIGN: return "event_fansign";
  }
  // Neither switch has a default, so an enumerator added without its own case ends up here and
  // yields an empty string instead of an error.
  return "";
}

std::string GetCharacterPartTypeStr(eCharacterPartType type) {
  switch (type) {
    case TYPE_CHARACTERPART_BODY: return "body";
    case TYPE_CHARACTERPART_HEAD: return "head";
    case TYPE_CHARACTERPART_SHOES: return "shoes";
    case TYPE_CHARACTERPART_EYE: return "eye";
    case TYPE_CHARACTERPART_EYEBROW: return "eyebrow";
    case TYPE_CHARACTERPART_HAIR: return "hair";
    case TYPE_CHARACTERPART_MOUSE: return "mouse";
    case TYPE_CHARACTERPART_BOTCLOTHES: return "botclothes";
    case TYPE_CHARACTERPART_TOPCLOTHES: return "topclothes";
    case TYPE_CHARACTERPART_COAT: return "coat";
    case TYPE_CHARACTERPART_WHOLEBODYCLOTHES: return "wholebodyclothes";
  }
  // An empty result is the only sign of an unmapped part, so callers that build names from it must
  // check for it.
  return "";
}
}  // namespace TypeStringUtill
