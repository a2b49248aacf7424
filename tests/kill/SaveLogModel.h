// What the profile store may hold, followed through the combined output of the processes that
// played one after another on one data folder: their save log ("save <record>" before a save is
// committed, "clear" before the saved run is cleared, "load <record>" when a start resumes),
// their stderr (the store's errors, sanitizer reports) and a marker line where each process
// started and ended. Every resume is checked against what the store may hold at that moment;
// records are compared whole, so they may grow fields.
//
// While a process lives its saves run one after another: a line means the event before it has
// finished. A save followed by "dropped" never landed (the store looked after its failed
// commit); without a store error in between, the earlier event landed; with one (a clearing
// that failed, say), it may or may not have. A killed process's last event may or may not have
// landed; one that exited had finished it. A process whose store plays on in memory ("progress
// cannot be saved") lands nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SaveLogModel {
 public:
  // Marker lines the drivers write between the processes' own lines.
  static constexpr std::string_view kStart = "--- start";
  static constexpr std::string_view kEndKilled = "--- end killed";
  static constexpr std::string_view kEndExited = "--- end exited";

  struct Tally {
    int processes = 0;
    int resumes = 0;        // starts whose resume (or fresh run) was checked
    int resumedBefore = 0;  // of them, found the state before the last event (it had not landed)
    int lost = 0;           // an older save, or no saved run where one was kept
    int torn = 0;           // a record mixed from the saves around the kill
    int replayed = 0;       // newer than the store held: a save that had not landed came
                            // back, or a record no save had begun
    int storeErrors = 0;    // the profile store's error lines
    int unopened = 0;       // processes that played without their store (it would not open)
    int corrupt = 0;        // the store found damaged and moved aside
    int reports = 0;        // sanitizer reports and wiring faults

    int Failures() const { return lost + torn + replayed + corrupt + reports; }
  };

  // A fresh data folder: no run saved.
  SaveLogModel();

  void Feed(std::string_view line);
  void FeedAll(std::string_view text);  // complete lines only; a missing last newline is ignored

  const Tally& tally() const { return tally_; }
  // One line per failed check or report, in the order met.
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  // A state of the store: a saved record, or kNoRun when no run is saved.
  static constexpr std::string_view kNoRun = "";

  void StartProcess();
  void EndProcess(bool killed);
  void Event(std::string_view state);  // a save or a clearing begins
  void Finish();                       // the event in flight has ended
  void CheckResume(std::string_view found);
  void Fail(std::string_view what, std::string_view found);
  bool Torn(std::string_view found) const;

  std::vector<std::string> settled_;  // what the store may hold once the event in flight ended
  std::string inFlight_;
  bool hasInFlight_ = false;
  bool errorSinceEvent_ = false;      // a store error since the event in flight began
  bool inFlightTainted_ = false;      // one came just before it: its batch may have been dropped
  bool resumeChecked_ = false;        // this process's start was checked
  bool unopened_ = false;             // this process could not open the store
  std::string newest_;                // the newest state the store may hold
  std::vector<std::string> history_;  // every state begun, oldest first
  std::vector<std::string> dropped_;  // states a resume showed had not landed
  Tally tally_;
  std::vector<std::string> failures_;
};
