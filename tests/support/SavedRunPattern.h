// A saved run whose every field follows from one number k, so that a reader can tell a
// complete save from a torn one. Shared by the save-crash child and its test.
#pragma once

#include <ostream>
#include <string>

#include "persistence/SavedRun.h"

// Test failures print the record field by field.
void PrintTo(const SavedRun& record, std::ostream* out);

namespace SavedRunPattern {
// Save k (k >= 1); its dayCnt is k.
SavedRun Make(int k);
// Empty when the loaded record is exactly save k; otherwise what differs.
std::string Mismatch(int k, const SavedRun& loaded);
}  // namespace SavedRunPattern
