// Where an answer can lead inside its conversation: the rows it may deal next. None when it
// ends the conversation, and none for a forward step past the pack's last talk (that ends it
// too); a talk list gives each of its talks, an explicit target itself.
#pragma once

#include <functional>
#include <vector>

#include "content/SituationLocation.h"

class SituationInformation;

std::vector<SituationLocation> AnswerTargets(
    const SituationInformation& row, bool left,
    const std::function<bool(const SituationLocation&)>& rowExists);
