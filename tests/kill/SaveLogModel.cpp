/*
 * Replays the log line by line to maintain settled_, the states the store may hold, oldest first.
 * A save or clear goes through Event, which has Finish settle the one before it; a process's end
 * settles its last one. CheckResume judges a start at its load line or, without one, at its first
 * save or clear, then narrows settled_ to the state found. The verdicts depend on state carried
 * across processes, so lines must be fed in log order.
 */
#include "kill/SaveLogModel.h"

#include <algorithm>

#include "persistence/ProfileStore.h"

namespace {
bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool Contains(const std::vector<std::string>& states, std::string_view state) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// A record's values in order: "gauges=49,49,51,45 day=1" is "gauges=49" "49" "51" "45" "day=1".
std::vector<std::string_view> Atoms(std::string_view record) {
  // Empty atoms are kept ("1,,2" gives "1" "" "2"), because Torn compares records position by
  // position. The views point into record, which must outlive them.
  std::vector<std::string_view> atoms;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= record.size(); ++i) {
    if (i == record.size() || record[i] == ' ' || record[i] == ',' || record[i] == ';') {
      atoms.push_back(record.substr(start, i - start));
      start = i + 1;
    }
  }
  return atoms;
}

std::string Shown(std::string_view state) {
  return state.empty() ? "(no saved run)" : "[" + std::string(state) + "]";
}

bool IsSanitizerOrWiringReport(std::string_view line) {
  return Has(line, "AddressSanitizer") || Has(line, "LeakSanitizer") ||
         Has(line, "UndefinedBehaviorSanitizer") || Has(line, "ThreadSanitizer") ||
         Has(line, "runtime error:") || line.starts_with("wiring fault at ");
}
}  // namespace

SaveLogModel::SaveLogModel() : settled_{std::string(kNoRun)} {}

void SaveLogModel::FeedAll(std::string_view text) {
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    Feed(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
}

void SaveLogModel::Feed(std::string_view line) {
  if (line == kStart) return StartProcess();
  if (line == kEndKilled) return EndProcess(true);
  if (line == kEndExited) return EndProcess(false);
  const bool store = Has(line, "store ") && Has(line, ProfileStore::kFileName);
  if (store && line.starts_with("error: ")) {
    ++tally_.storeErrors;
    errorSinceEvent_ = true;
    if (Has(line, "progress cannot be saved")) {
      // The process plays on with its store in memory: nothing it saves lands.
      ++tally_.unopened;
      // The event in flight stays doubtful, as the error flag is already set: "save A", "save B",
      // this error and an exit leave settled_ at A and B.
      unopened_ = true;
    }
    return;
  }
  // The saves of a store playing in memory, and what it said of them, land nowhere.
  if (unopened_ && (line.starts_with("save ") || line == "clear" || line.starts_with("load ") ||
                    line == "dropped" || line == "unconfirmed"))
    return;
  if (line.starts_with("save ")) {
    // Must run before Event, while settled_ still describes what the previous process left.
    if (!resumeChecked_) CheckResume(kNoRun);  // no "load" first: the start found no run
    return Event(line.substr(5));
  }
  if (line == "clear") {
    if (!resumeChecked_) CheckResume(kNoRun);
    return Event(kNoRun);
  }
  if (line == "unconfirmed") {
    errorSinceEvent_ = true;  // the save in flight may have landed or not
    return;
  }
  if (line == "dropped") {
    // The store reported the save in flight not kept (after a failed commit it looked): it
    // never landed, and must not turn up later.
    if (hasInFlight_) {
      dropped_.push_back(inFlight_);
      newest_ = settled_.empty() ? std::string(kNoRun) : settled_.back();
      hasInFlight_ = false;
    }
    // The error is accounted for by the drop; left set, it would make the next save doubtful too.
    errorSinceEvent_ = false;
    return;
  }
  if (line.starts_with("load ")) {
    Finish();
    CheckResume(line.substr(5));
    return;
  }
  // settled_ is left alone, so a start that then finds no run where one was kept counts as lost
  // too.
  if (store && line.starts_with("warning: ") && Has(line, " was corrupt ")) {
    ++tally_.corrupt;
    failures_.emplace_back(line);
  } else if (IsSanitizerOrWiringReport(line)) {
    ++tally_.reports;
    failures_.emplace_back(line);
  }
}

void SaveLogModel::StartProcess() {
  ++tally_.processes;
  hasInFlight_ = false;
  errorSinceEvent_ = false;
  inFlightTainted_ = false;
  resumeChecked_ = false;
  unopened_ = false;
}

void SaveLogModel::EndProcess(bool killed) {
  if (killed && hasInFlight_) {
    if (!Contains(settled_, inFlight_)) settled_.push_back(inFlight_);
    // Keeps Finish from treating the event as landed: after "save A", "save B" and a kill,
    // settled_ must stay A and B, not shrink to B.
    hasInFlight_ = false;
  }
  Finish();
}

void SaveLogModel::Event(std::string_view state) {
  // Read before Finish clears it, since an error between two saves puts both in doubt. With "save
  // A", error, "save B", "save C", kill, settled_ grows to no run, A, B, C, so a resume from A
  // passes.
  const bool errorBefore = errorSinceEvent_;
  Finish();
  inFlight_ = std::string(state);
  hasInFlight_ = true;
  inFlightTainted_ = errorBefore;
  history_.push_back(inFlight_);
  newest_ = inFlight_;
  // Begun again, this state is no longer one that must not turn up; if it is later found out of
  // date, it is named lost, not replayed.
  std::erase(dropped_, inFlight_);
}

void SaveLogModel::Finish() {
  if (hasInFlight_) {
    if (errorSinceEvent_ || inFlightTainted_) {
      if (!Contains(settled_, inFlight_)) settled_.push_back(inFlight_);
    } else {
      // A landed event overwrites whatever was there, so earlier doubts end here.
      settled_ = {inFlight_};
    }
    hasInFlight_ = false;
  }
  errorSinceEvent_ = false;
}

void SaveLogModel::CheckResume(std::string_view found) {
  resumeChecked_ = true;
  ++tally_.resumes;
  const auto at = std::find(settled_.begin(), settled_.end(), found);
  if (at != settled_.end()) {
    if (found != newest_) ++tally_.resumedBefore;
    // What came after it had not landed: should it turn up later, it came back from nowhere.
    for (auto later = at + 1; later != settled_.end(); ++later) dropped_.push_back(*later);
  } else if (found == kNoRun) {
    ++tally_.lost;
    Fail("lost: no saved run", found);
  } else if (Contains(dropped_, found)) {
    // Dropped saves are in history_ as well, so this test has to precede that one.
    ++tally_.replayed;
    Fail("replayed: a save that had not landed", found);
  } else if (Contains(history_, found)) {
    // Tested before Torn, which would also accept a whole recent save as a mix.
    ++tally_.lost;
    Fail("lost: an older save", found);
  } else if (Torn(found)) {
    ++tally_.torn;
    Fail("torn: a mix of saves", found);
  } else {
    ++tally_.replayed;
    Fail("replayed: a record no save had begun", found);
  }
  // Later starts are judged from what was really found, so one wrong resume isn't counted again.
  // Fail has to print the old settled_ first.
  settled_ = {std::string(found)};
  newest_ = settled_.front();
}

void SaveLogModel::Fail(std::string_view what, std::string_view found) {
  std::string expected;
  for (const std::string& state : settled_)
    expected += (expected.empty() ? "" : " or ") + Shown(state);
  failures_.push_back(std::string(what) + ": resumed " + Shown(found) + ", the store may hold " +
                      expected);
}

// Every value of the record comes from one of the saves around the kill, yet it is none of them.
bool SaveLogModel::Torn(std::string_view found) const {
  std::vector<std::string_view> sources;
  for (const std::string& state : settled_) sources.push_back(state);
  // After a clean exit settled_ may hold one state, too few for a mix; the last two begun add the
  // save before it. The minimum keeps the subtraction below from wrapping on a short history.
  const std::size_t recent = std::min<std::size_t>(history_.size(), 2);
  for (std::size_t i = history_.size() - recent; i < history_.size(); ++i)
    sources.push_back(history_[i]);

  const std::vector<std::string_view> atoms = Atoms(found);
  std::vector<std::vector<std::string_view>> alike;
  for (std::string_view source : sources) {
    if (source.empty()) continue;
    std::vector<std::string_view> sourceAtoms = Atoms(source);
    if (sourceAtoms.size() == atoms.size()) alike.push_back(std::move(sourceAtoms));
  }
  if (alike.size() < 2) return false;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    // With gauges=50,50 and gauges=48,52 saved, gauges=50,52 takes its first value from one and
    // its second from the other; a 51 in either place would match neither and rule out a mix.
    const bool fromOne = std::any_of(alike.begin(), alike.end(),
                                     [&](const auto& source) { return source[i] == atoms[i]; });
    if (!fromOne) return false;
  }
  return true;
}
