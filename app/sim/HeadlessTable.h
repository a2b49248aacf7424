// A run without a screen: the card on the table is the one the run dealt last (until the run
// leaves for the result), and Answer() hands the answer to the run as the game's cards do
// (RunSession::Answer); the ports log what the run did. The simulator, the
// console front and the tests play runs through it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "run/DealtCard.h"
#include "run/RunPorts.h"
#include "run/RunSession.h"

class ClueInformation;
class CharacterInformation;
class SituationInformation;

// What the table saw during a run, for reports and tests.
struct TableLog {
  std::vector<std::string> sounds;
  std::vector<eStateType> gaugeChanges;
  int cardsDealt = 0;
  int clueCards = 0;
  int magicItems = 0;  // random magic items (not the rebirth offer)
  int rebirthOffers = 0;
  int deaths = 0;        // islander-death cards
  std::string question;  // the question line as last set
  std::string nameLine;  // the speaker line as last set
  // With recordEvents: every call the run made, in order ("gauge FOOD 49 still", "deal NPCDIE").
  std::vector<std::string> events;
};

class HeadlessTable {
 public:
  explicit HeadlessTable(const RunWorld& world);
  ~HeadlessTable();

  // Builds a game scene's managers and starts the run (new or resumed).
  void StartRun();
  bool HasRun() const { return session_ != nullptr; }
  RunSession& session() { return *session_; }

  // The card on the deck; empty before a run or once the run has ended.
  const std::optional<DealtCard>& card() const;
  // Answers the card on the deck as a swipe to that side would. NONE does nothing.
  void Answer(eCardChoiceStateType side);
  // Holding a situation card to a side (the advice dots follow it).
  void Hold(eCardChoiceStateType side);

  // The run asked for the result scene (after the game-over card, a victory or a poster).
  bool resultRequested() const { return resultRequested_; }
  std::optional<eEndingType> posterShown() const { return poster_; }
  // Does what the screens after a run do to the profile: the result screen clears the saved
  // run and unlocks new islanders after a win; leaving an ending marks it as seen.
  void FinishResultScreens();

  const TableLog& log() const { return log_; }
  void set_recordEvents(bool on) { recordEvents_ = on; }

 private:
  class Ports;
  RunWorld world_;
  std::unique_ptr<Ports> ports_;
  std::unique_ptr<RunSession> session_;
  std::optional<eEndingType> poster_;
  bool resultRequested_ = false;
  bool recordEvents_ = false;
  TableLog log_;
  void Event(const std::string& text) {
    if (recordEvents_) log_.events.push_back(text);
  }
};
