// Whether a loaded run can be carried on with the tables and the cast this start has: a save
// from before a content update, or a damaged one, must not stop every start. The bounds are
// those the turn loop keeps on every save it writes.
#pragma once

#include <string>

#include "persistence/SavedRun.h"

class CharacterManager;
class ParseDataManager;

// Empty when the run fits; otherwise why it does not, for one log line. `cast` is the fresh
// cast of this start, before the saved deaths are replayed.
std::string SavedRunFault(const SavedRun& record, const ParseDataManager& tables,
                          const CharacterManager& cast);
