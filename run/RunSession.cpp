/*
 * Stands between the turn loop and the scene: a recorder poses as the deck and the card factory,
 * notes what is dealt in dealt_ and passes the call on. Answer() reads that note to apply the
 * rules of the card's kind, then lets progressMng go on, which may deal again through the same
 * recorder. So control runs in a circle, deal, record, answer, next deal, and dealt_ is the state
 * both halves share.
 */
#include "run/RunSession.h"

#include <functional>
#include <utility>

#include "common/Check.h"
#include "content/ParseDataManager.h"
#include "persistence/PlayingDataSaveManager.h"
#include "run/ClueItemCardRules.h"
#include "run/MagicItemCardRules.h"

// Passes every deal on to the scene's deck and card factory and remembers the card.
class RunSession::DealRecorder final : public ICardControl, public ICardDeck {
 public:
  // Keeps a reference to the session's dealt_, so the session must outlive the recorder. The
  // scene's ports are copied after WithDefaults().
  DealRecorder(std::optional<DealtCard>& dealt, const RunPorts& scene,
               std::function<void(const DealtCard&)> told)
      : dealt_(dealt), scene_(scene.WithDefaults()), told_(std::move(told)) {}

  void GeneratePlayingCard(const SituationInformation& s, const CharacterInformation& c) override {
    // Recorded before the scene is called, so dealt() already names the new card while the scene
    // builds it. The record holds the addresses of s and c, which must stay valid until the next
    // deal.
    Record({TYPE_CARD_PLAYING, &s, &c});
    scene_.cardControl->GeneratePlayingCard(s, c);
  }
  void SyncUiObj(bool isOn) override { scene_.cardControl->SyncUiObj(isOn); }

  void SpawnClueItemCard(const ClueInformation& clue) override {
    DealtCard card{TYPE_CARD_CLUEITEM};
    card.clue = &clue;
    Record(card);
    scene_.cardDeck->SpawnClueItemCard(clue);
  }
  void SpawnMagicItemCard(eMagicItemCardType type) override {
    DealtCard card{TYPE_CARD_MAGICITEM};
    card.magic = type;
    Record(card);
    scene_.cardDeck->SpawnMagicItemCard(type);
  }
  void NpcDie(const CharacterInformation& dead) override {
    DealtCard card{TYPE_CARD_NPCDIE};
    card.character = &dead;
    Record(card);
    scene_.cardDeck->NpcDie(dead);
  }
  void GameOver(eGameOverType type) override {
    DealtCard card{TYPE_CARD_GAMEOVER};
    card.gameOver = type;
    Record(card);
    scene_.cardDeck->GameOver(type);
  }
  void HideBackCardSpr() override { scene_.cardDeck->HideBackCardSpr(); }

  // Hands out the scene's ports with only the two card ports swapped for this recorder; the
  // others, such as the HUD and the director, are reached directly.
  RunPorts Ports() {
    RunPorts p = scene_;
    p.cardControl = this;
    p.cardDeck = this;
    return p;
  }

 private:
  void Record(const DealtCard& card) {
    dealt_ = card;
    told_(card);
  }

  std::optional<DealtCard>& dealt_;
  RunPorts scene_;
  std::function<void(const DealtCard&)> told_;
};

// The member order matters: recorder_ comes before ports, which point at it, and ports come before
// the managers that take them. The lambda reads world_, which is set after recorder_, so it may
// run only once a card is dealt, not while recorder_ is being built.
RunSession::RunSession(const RunWorld& world, const RunPorts& scenePorts)
    : recorder_(std::make_unique<DealRecorder>(dealt_, scenePorts,
                                               [this](const DealtCard& card) {
                                                 // The save log tells what each save dealt.
                                                 if (world_.saveMng.trace)
                                                   world_.saveMng.trace("deal " + Describe(card));
                                               })),
      world_(world),
      ports(recorder_->Ports()),
      characterMng(world.userData, world.random),
      situationMng(*world.tables.situationDataParser, *world.tables.characterInfoDataParser,
                   characterMng, world.userData, world.random),
      stateMng(world.playerData, *ports.hud),
      progressMng(
          ProgressManager::Deps{world.tables, world.userData, world.playerData, world.saveMng,
                                characterMng, situationMng, stateMng, world.random},
          ports) {}

RunSession::~RunSession() = default;

void RunSession::Answer(eCardType kind, eCardChoiceStateType side) {
  LI_CHECK(side != TYPE_CHOICESSTATE_NONE, "an answer takes a side");
  LI_CHECK(dealt_ && dealt_->kind == kind, "the answered card is the one dealt last");
  // A copy, because the calls below can deal the next card and overwrite dealt_ while this one is
  // still in use.
  const DealtCard card = *dealt_;
  ++answerCount_;
  switch (kind) {
    case TYPE_CARD_PLAYING: progressMng.PlayingCardChoiceAnswer(side); break;
    // The side is checked above but has no meaning for a death, so NONE tells the turn loop that
    // no situation was answered.
    case TYPE_CARD_NPCDIE: progressMng.PlayingCardChoiceAnswer(TYPE_CHOICESSTATE_NONE); break;
    case TYPE_CARD_MAGICITEM:
      if (side == TYPE_CHOICESSTATE_LEFT)
        MagicItemCardRules::RunMagic(card.magic, stateMng, world_.playerData);
      else
        MagicItemCardRules::CancleMagic(card.magic, world_.playerData);
      progressMng.PlayingCardChoiceAnswer(TYPE_CHOICESSTATE_NONE);
      break;
    case TYPE_CARD_CLUEITEM:
      if (ClueItemCardRules::Choose(*card.clue, world_.userData, *ports.hud))
        progressMng.GameRealEnding();
      else
        progressMng.PlayingCardChoiceAnswer(TYPE_CHOICESSTATE_NONE);
      break;
    case TYPE_CARD_GAMEOVER: {
      // The step holds the director's pointer and not the session, so it does not depend on the
      // session still existing when the delay ends.
      IGameDirector* director = ports.director;
      director->RunAfter(kResultDelaySec, [director] { director->ChangeResultScene(); });
      break;
    }
    case TYPE_CARD_ENDING: break;
  }
}

void RunSession::Hold(eCardChoiceStateType side) {
  // Before the first deal, or with a special card on top, a hold is ignored.
  if (dealt_ && dealt_->kind == TYPE_CARD_PLAYING) progressMng.PlayingCardChoiceHoldState(side);
}
