/*
 * Runs the game's rules without a screen by giving the run a set of ports that write down what
 * they are told. StartRun builds a session on those ports; from then on the session's calls fill
 * the log, the poster and the result flag, while card() shows what the session dealt. A caller
 * starts a run, answers as long as card() holds something, and then calls FinishResultScreens to
 * update the profile. Setting the result flag is what takes the card off the table.
 */
#include "app/sim/HeadlessTable.h"

#include "cards/CardStatic.h"
#include "content/CharacterInformation.h"
#include "content/ClueInformation.h"
#include "content/SituationInformation.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "run/RunResult.h"

// One object per port, so that same-named calls of different components stay apart.
class HeadlessTable::Ports {
 public:
  // The members only store the reference here. They must not use the table yet, because it is
  // still being constructed when it creates its ports.
  explicit Ports(HeadlessTable& t)
      : control(t), deck(t), question(t), name(t), hud(t), sound(t), director(t) {}

  struct Control : ICardControl {
    explicit Control(HeadlessTable& table) : t(table) {}
    void GeneratePlayingCard(const SituationInformation& s, const CharacterInformation&) override {
      ++t.log_.cardsDealt;
      t.Event("deal PLAYING " + s.situationLocation.ToString());
    }
    HeadlessTable& t;
  } control;

  struct Deck : ICardDeck {
    explicit Deck(HeadlessTable& table) : t(table) {}
    void SpawnClueItemCard(const ClueInformation& clue) override {
      Deal("CLUEITEM " + std::to_string(clue.id));
      ++t.log_.clueCards;
    }
    void SpawnMagicItemCard(eMagicItemCardType type) override {
      // The rebirth offer has its own counter; the conditional picks which of the two is raised.
      Deal("MAGICITEM " + std::to_string(type));
      ++(type == TYPE_MAGICITEMCARD_REBIRTH ? t.log_.rebirthOffers : t.log_.magicItems);
    }
    void NpcDie(const CharacterInformation& c) override {
      Deal("NPCDIE " + std::to_string(c.id));
      ++t.log_.deaths;
    }
    void GameOver(eGameOverType type) override { Deal("GAMEOVER " + std::to_string(type)); }
    // Shared by the deck's cards, the game-over card included, so each adds one to cardsDealt.
    // Situation cards come through Control and are counted there.
    void Deal(const std::string& what) {
      ++t.log_.cardsDealt;
      t.Event("deal " + what);
    }
    HeadlessTable& t;
  } deck;

  struct Question : IQuestionText {
    explicit Question(HeadlessTable& table) : t(table) {}
    void SetQuestionString(const std::string& s) override { t.log_.question = s; }
    void GameOver() override { t.log_.question = CardStatic::kGameOverQuestionStr; }
    HeadlessTable& t;
  } question;

  struct Name : ICharacterNameText {
    explicit Name(HeadlessTable& table) : t(table) {}
    void ApplyCharacterInfo(const CharacterInformation& c) override;
    void SetNameStringData(const std::string& s) override { t.log_.nameLine = s; }
    HeadlessTable& t;
  } name;

  struct Hud : IGameHud {
    explicit Hud(HeadlessTable& table) : t(table) {}
    void ChangeGaugeStateUi(eStateType type, float value, bool animate) override {
      t.log_.gaugeChanges.push_back(type);
      // The check spares building a text that Event() would drop. The + 11 skips the first 11
      // characters of the member name, leaving a word such as FOOD, and a value of 0.49 is logged
      // as 49 because adding 0.5 rounds to the nearest whole number.
      if (t.recordEvents_)
        t.Event("gauge " + std::string(StateTypeMemberName(type) + 11) + " " +
                std::to_string(static_cast<int>(value * 100.0f + 0.5f)) +
                (animate ? " animate" : " still"));
    }
    void HideAllAdviceDot() override { t.Event("hide dots"); }
    void ChangeGaugeStateAdviceDotUi(const SituationInformation&,
                                     eCardChoiceStateType side) override {
      t.Event("dots " + std::to_string(side));
    }
    void RenewSurviveCntUi() override { t.Event("survivors"); }
    void GameOver(eGameOverType type) override { t.Event("hud gameover " + std::to_string(type)); }
    void GenerateEndingPoster(eEndingType type) override {
      t.Event("poster " + std::to_string(type));
      t.poster_ = type;
      // The poster closes on the player's tap and leads to the result scene.
      t.resultRequested_ = true;
    }
    HeadlessTable& t;
  } hud;

  struct Sound : ISoundPlayer {
    explicit Sound(HeadlessTable& table) : t(table) {}
    void PlaySfx(std::string_view clip) override {
      t.log_.sounds.emplace_back(clip);
      t.Event("sfx " + std::string(clip));
    }
    HeadlessTable& t;
  } sound;

  struct Director : IGameDirector {
    explicit Director(HeadlessTable& table) : t(table) {}
    // Only logged: the run counts as over once the result scene or a poster is requested, so the
    // game-over card can still be answered.
    void GameOver() override { t.Event("director gameover"); }
    void ChangeResultScene() override {
      t.Event("result scene");
      t.resultRequested_ = true;
    }
    HeadlessTable& t;
  } director;

  // Hands out plain pointers to the members, in the order of the fields of RunPorts. They stay
  // valid as long as the table keeps its Ports object.
  RunPorts All() { return RunPorts{&control, &deck, &question, &name, &hud, &sound, &director}; }
};

void HeadlessTable::Ports::Name::ApplyCharacterInfo(const CharacterInformation& c) {
  t.log_.nameLine = c.name;
}

HeadlessTable::HeadlessTable(const RunWorld& world)
    : world_(world), ports_(std::make_unique<Ports>(*this)) {}

// Defined here, where Ports is a complete type, as its unique_ptr needs. The session is declared
// after the ports and so is destroyed before them.
HeadlessTable::~HeadlessTable() = default;

// Clears the traces of the last run before Start(), so that whatever the run reports while
// starting is kept. The old session is dropped first, since assigning alone would build the new
// one while the old still existed.
void HeadlessTable::StartRun() {
  poster_.reset();
  resultRequested_ = false;
  log_ = TableLog{};
  session_.reset();
  session_ = std::make_unique<RunSession>(world_, ports_->All());
  session_->Start();
}

const std::optional<DealtCard>& HeadlessTable::card() const {
  // An empty value with static lifetime, so that the function can return a reference even when
  // there is no card.
  static const std::optional<DealtCard> kNone;
  return session_ && !resultRequested_ ? session_->dealt() : kNone;
}

void HeadlessTable::Hold(eCardChoiceStateType side) {
  if (card()) session_->Hold(side);
}

void HeadlessTable::Answer(eCardChoiceStateType side) {
  // Without a card there is no kind to pass on, so a late answer is ignored.
  if (!card() || side == TYPE_CHOICESSTATE_NONE) return;
  session_->Answer(card()->kind, side);
}

// Reads the ending that the finished run left in playerData, so it belongs after the run and
// before the next StartRun.
void HeadlessTable::FinishResultScreens() {
  RunResult::OpenResultScreen(world_.playerData, world_.userData, world_.saveMng);
  RunResult::MarkEndingSeen(world_.playerData.endingType, world_.userData);
}
