// The resume rules of the kill and fault runs, on small logs: what a restart may find after a
// kill, after a clean exit and after a store error, and how a wrong resume is named.
#include "kill/SaveLogModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {
struct Case {
  const char* name;
  const char* log;
  int lost = 0;
  int torn = 0;
  int replayed = 0;
  int resumedBefore = 0;
  int resumes = 1;
  int unopened = 0;
};

constexpr const char* kA = "next=1,0,1 speaker=1 gauges=50,50,50,50 day=0 dead=";
constexpr const char* kB = "next=1,0,2 speaker=1 gauges=48,52,50,50 day=0 dead=";
constexpr const char* kC = "next=9,2,0 speaker=9 gauges=47,51,49,49 day=1 dead=4";
constexpr const char* kError =
    "error: store /d/profile.sqlite: cannot commit a batch; it is dropped";
constexpr const char* kNoOpen =
    "error: store /d/profile.sqlite: cannot be opened (disk I/O error); progress cannot be saved, "
    "playing on without saving";

// A log written as lines between '|': S, K and E are the start and end markers (killed,
// exited), ERR a store error, NOOPEN a store that would not open, <A>, <B> and <C> the records
// above.
std::string Log(std::string_view shorthand) {
  std::string text;
  while (true) {
    const std::size_t end = std::min(shorthand.find('|'), shorthand.size());
    std::string line(shorthand.substr(0, end));
    if (line == "S") line = SaveLogModel::kStart;
    if (line == "K") line = SaveLogModel::kEndKilled;
    if (line == "E") line = SaveLogModel::kEndExited;
    if (line == "ERR") line = kError;
    if (line == "NOOPEN") line = kNoOpen;
    for (auto [mark, record] : {std::pair{"<A>", kA}, {"<B>", kB}, {"<C>", kC}})
      for (std::size_t at; (at = line.find(mark)) != std::string::npos;)
        line.replace(at, 3, record);
    text += line + "\n";
    if (end == shorthand.size()) return text;
    shorthand.remove_prefix(end + 1);
  }
}

std::string CaseName(const testing::TestParamInfo<Case>& p) {
  return p.param.name;
}

class ResumeRules : public testing::TestWithParam<Case> {};

TEST_P(ResumeRules, NameWhatTheRestartFound) {
  const Case& c = GetParam();
  SaveLogModel model;
  model.FeedAll(Log(c.log));
  const SaveLogModel::Tally& t = model.tally();
  EXPECT_EQ(t.lost, c.lost);
  EXPECT_EQ(t.torn, c.torn);
  EXPECT_EQ(t.replayed, c.replayed);
  EXPECT_EQ(t.resumedBefore, c.resumedBefore);
  EXPECT_EQ(t.resumes, c.resumes);
  EXPECT_EQ(t.unopened, c.unopened);
  EXPECT_EQ(model.failures().size(), static_cast<std::size_t>(c.lost + c.torn + c.replayed));
}

INSTANTIATE_TEST_SUITE_P(
    Kills, ResumeRules,
    testing::Values(
        Case{.name = "LastSave", .log = "S|save <A>|save <B>|K|S|load <B>|K", .resumes = 2},
        // The kill may come before the last save landed, never before the one ahead of it.
        Case{.name = "SaveBeforeTheLast",
             .log = "S|save <A>|save <B>|K|S|load <A>|K",
             .resumedBefore = 1,
             .resumes = 2},
        Case{.name = "TwoSavesBack",
             .log = "S|save <A>|save <B>|save <C>|K|S|load <A>|K",
             .lost = 1,
             .resumes = 2},
        Case{.name = "RunGone",
             .log = "S|save <A>|save <B>|K|S|save <A>|K",
             .lost = 1,
             .resumes = 2},
        Case{.name = "FreshStart", .log = "S|save <A>|K", .resumes = 1},
        // A run that ended: the clearing may or may not have landed, a new run begins after it.
        Case{
            .name = "ClearedRunNotResumed", .log = "S|save <A>|clear|K|S|save <B>|K", .resumes = 2},
        Case{.name = "ClearNotLanded",
             .log = "S|save <A>|clear|K|S|load <A>|K",
             .resumedBefore = 1,
             .resumes = 2},
        Case{.name = "EndedRunBack",
             .log = "S|save <A>|clear|clear|K|S|load <A>|K",
             .lost = 1,
             .resumes = 2},
        Case{.name = "NewRunLost",
             .log = "S|save <A>|clear|save <B>|save <C>|K|S|save <A>|K",
             .lost = 1,
             .resumes = 2},
        // A process that exited had finished its last save.
        Case{.name = "ExitedBeforeItsSave",
             .log = "S|save <A>|save <B>|E|S|load <A>|E",
             .lost = 1,
             .resumes = 2},
        // A process killed before it showed anything leaves what the store may hold as it was.
        Case{.name = "SilentProcess",
             .log = "S|save <A>|save <B>|K|S|K|S|load <A>|K",
             .resumedBefore = 1,
             .resumes = 2},
        // Once a restart found the save before the last, the last one never landed.
        Case{.name = "DroppedSaveBack",
             .log = "S|save <A>|save <B>|K|S|load <A>|K|S|load <B>|K",
             .replayed = 1,
             .resumedBefore = 1,
             .resumes = 3},
        Case{.name = "Unknown",
             .log = "S|save <A>|save <B>|K|S|load next=3,3,3 speaker=3 gauges=1,2,3,4 day=9 "
                    "dead=|K",
             .replayed = 1,
             .resumes = 2},
        Case{.name = "Torn",
             .log = "S|save <A>|save <B>|K|S|load next=1,0,2 speaker=1 gauges=50,52,50,50 day=0 "
                    "dead=|K",
             .torn = 1,
             .resumes = 2}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    StoreErrors, ResumeRules,
    testing::Values(
        // A failed commit may have landed (a failed fsync) or not.
        Case{.name = "FailedSaveFound",
             .log = "S|save <A>|save <B>|ERR|save <C>|E|S|load <B>|E",
             .resumedBefore = 1,
             .resumes = 2},
        Case{.name = "FailedSaveMissing",
             .log = "S|save <A>|save <B>|ERR|save <C>|E|S|load <A>|E",
             .resumedBefore = 1,
             .resumes = 2},
        // An error before a save's line (its batch could not begin): that save may be missing.
        Case{.name = "DroppedBeforeItsLine",
             .log = "S|save <A>|ERR|save <B>|save <C>|K|S|load <A>|K",
             .resumedBefore = 1,
             .resumes = 2},
        // A save the store reported dropped never landed, and a later start must not find it.
        Case{.name = "ReportedDroppedMissing",
             .log = "S|save <A>|save <B>|ERR|dropped|E|S|load <A>|E",
             .resumes = 2},
        Case{.name = "ReportedDroppedFound",
             .log = "S|save <A>|save <B>|ERR|dropped|E|S|load <B>|E",
             .replayed = 1,
             .resumes = 2},
        Case{.name = "SaveAfterADroppedOneFound",
             .log = "S|save <A>|save <B>|ERR|dropped|save <C>|E|S|load <C>|E",
             .resumes = 2},
        // A save the store could not look for after its failed commit may be there or not.
        Case{.name = "UnconfirmedFound",
             .log = "S|save <A>|save <B>|NOOPEN|unconfirmed|save <C>|E|S|load <B>|E",
             .resumes = 2,
             .unopened = 1},
        Case{.name = "UnconfirmedMissing",
             .log = "S|save <A>|save <B>|NOOPEN|unconfirmed|save <C>|E|S|load <A>|E",
             .resumedBefore = 1,
             .resumes = 2,
             .unopened = 1},
        // The store went to memory over a write between saves: the save before it may have
        // landed, and what the store says of its later saves concerns none of the file's.
        Case{.name = "InMemoryAfterASave",
             .log = "S|save <A>|save <B>|ERR|NOOPEN|save <C>|dropped|E|S|load <B>|E",
             .resumes = 2,
             .unopened = 1},
        // A save reported committed must be found.
        Case{.name = "CommittedSaveMissing",
             .log = "S|save <A>|ERR|save <B>|clear|save <C>|E|S|load <A>|E",
             .lost = 1,
             .resumes = 2},
        // A process without its store reads nothing and saves nothing: the next one finds the
        // run as it was.
        Case{.name = "StoreWouldNotOpen",
             .log = "S|save <A>|E|S|NOOPEN|save <B>|save <C>|E|S|load <A>|E",
             .resumes = 2,
             .unopened = 1}),
    CaseName);

TEST(SaveLogModel, CountsStoreErrorsDamageAndReports) {
  SaveLogModel model;
  model.FeedAll(Log("S|save x=1|E|ERR") +
                "warning: store /d/profile.sqlite was corrupt (quick_check: x); moved it to y\n" +
                "==12==ERROR: AddressSanitizer: heap-use-after-free\n" +
                "wiring fault at a.cpp:1: no deck\n" +
                "error: store /d/prefs.sqlite: cannot write 'x'\n");
  EXPECT_EQ(model.tally().storeErrors, 1);
  EXPECT_EQ(model.tally().corrupt, 1);
  EXPECT_EQ(model.tally().reports, 2);
  EXPECT_EQ(model.failures().size(), 3u);
}
}  // namespace
