/*
 * Runs the turn loop: each answer passes through NextProgress, which settles the next situation,
 * the day, the gauges and the save, and then deals exactly one follow-up or ends the run. InitData
 * has to come before InitProgress, because it loads the saved run and sets the opening situation
 * that InitProgress deals from. nowSituationData carries the situation from one step to the next,
 * and isDayUpCancle tells the next answer that a special card came before it. Every end of a run
 * goes through FinishRun, which fills the result fields and banks the run before the closing
 * screens are asked for.
 */
#include "run/ProgressManager.h"

#include "cards/CardStatic.h"
#include "common/CommonConfig.h"
#include "common/KeyValueStore.h"
#include "common/Log.h"
#include "common/UniformRandom.h"
#include "content/ParseDataManager.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"
#include "run/SavedRunCheck.h"
#include "run/SavedRunConversion.h"
#include "run/SituationManager.h"
#include "run/StateManager.h"

namespace {
constexpr SituationLocation kTutorialFirst{0, 0, 0};
constexpr SituationLocation kTutorialSecond{0, 0, 1};
constexpr SituationLocation kTutorialLast{0, 0, 2};
constexpr SituationLocation kIntroFirst{1, 0, 0};
constexpr int kTutorialSpeaker = 0;
constexpr int kIntroSpeaker = 1;
constexpr float kMagicItemChance = 5.0f;  // percent, from day 3 on
constexpr float kKeyChance = 30.0f;       // percent, per islander death
constexpr float kEndingPosterDelaySec = 0.25f;
}  // namespace

// Unset ports become do-nothing objects here, so the calls through ports_ below need no null
// checks.
ProgressManager::ProgressManager(const Deps& deps, const RunPorts& ports)
    : d_(deps), ports_(ports.WithDefaults()) {}

void ProgressManager::InitData() {
  // The reset comes first, so a run without a usable save starts from fresh values, and a valid
  // save is applied on top of them.
  d_.playerData.InitAll();
  d_.saveMng.Init();
  if (d_.saveMng.isPlaying) {
    resumed_ = d_.saveMng.Load();
    if (const std::string fault = SavedRunFault(resumed_, d_.tables, d_.characterMng);
        !fault.empty()) {
      // Kept, it would fail every start the same way: a new run begins, the profile stays.
      Log::Warning("saved run: " + fault + "; starting a new run");
      // Clearing the flag also sends InitProgress to GenerateProgress, so the rejected save is not
      // dealt from.
      d_.saveMng.ChangeIsPlaying(false, true);
    } else {
      ApplySavedRun(resumed_, d_.playerData, d_.characterMng, d_.random);
    }
  }
  // For a resumed run this choice has no effect, since ResumeProgress overwrites both the speaker
  // and the location.
  if (!d_.userData.isShowTutorial) {
    SetTutorialSituation();
  } else if (d_.userData.winCnt <= 0) {
    SetIntroSituation();
  }
}

void ProgressManager::SetTutorialSituation() {
  d_.situationMng.nowSituationData.characterId = kTutorialSpeaker;
  d_.situationMng.nowSituationData.location = kTutorialFirst;
}

void ProgressManager::SetIntroSituation() {
  d_.situationMng.nowSituationData.characterId = kIntroSpeaker;
  d_.situationMng.nowSituationData.location = kIntroFirst;
}

void ProgressManager::InitProgress() {
  if (d_.saveMng.isPlaying) {
    ResumeProgress();
  } else {
    GenerateProgress();
  }
}

// The saved location is the situation chosen after the last answer, not the one answered. Its
// records are looked up first, then NextProgress repeats only the decision, using the stored
// answer, so the day and the gauges are not changed a second time.
void ProgressManager::ResumeProgress() {
  NowSituationData& now = d_.situationMng.nowSituationData;
  now.characterId = resumed_.saveSituationData.characterId;
  now.location = resumed_.saveSituationData.location;
  d_.situationMng.SetSituationInformation();
  d_.situationMng.SetCharacterInformation(now.situationInfo->chanracterId);
  NextProgress(resumed_.saveLastCardChoiceType, true);
}

void ProgressManager::GenerateProgress() {
  SituationManager& nav = d_.situationMng;
  nav.SetSituationInformation();
  nav.SetCharacterInformation(nav.nowSituationData.situationInfo->chanracterId);
  const SituationInformation& record = *nav.nowSituationData.situationInfo;
  const CharacterInformation& speaker = *nav.nowSituationData.characterInfo;

  ports_.cardControl->GeneratePlayingCard(record, speaker);
  ports_.questionText->ShowNextText();
  ports_.questionText->SetQuestionString(record.questionStr);
  ports_.characterNameText->ShowNextText();
  ports_.characterNameText->ApplyCharacterInfo(speaker);

  const SituationLocation& at = record.situationLocation;
  // The tutorial labels replace the speaker's name set just above, so they have to come after
  // ApplyCharacterInfo.
  if (at == kTutorialFirst) {
    ports_.characterNameText->SetNameStringData(TutorialLabels::kLeft);
  } else if (at == kTutorialSecond) {
    ports_.characterNameText->SetNameStringData(TutorialLabels::kRight);
  } else if (at == kTutorialLast) {
    ports_.characterNameText->SetNameStringData(TutorialLabels::kStats);
  }
}

void ProgressManager::PlayingCardChoiceAnswer(eCardChoiceStateType choiceType) {
  ports_.hud->HideAllAdviceDot();
  NextProgress(choiceType, false);
}

void ProgressManager::PlayingCardChoiceHoldState(eCardChoiceStateType type) {
  // Before the first card is dealt there may be no record, and the hold is then ignored.
  if (const SituationInformation* record = d_.situationMng.nowSituationData.situationInfo)
    ports_.hud->ChangeGaugeStateAdviceDotUi(*record, type);
}

void ProgressManager::NextProgress(eCardChoiceStateType choiceType, bool isPlayingDataResume) {
  PlayerDataManager& p = d_.playerData;
  const SituationInformation* answered = nullptr;

  if (isPlayingDataResume) {
    answered = &d_.tables.situationDataParser->GetSituationInformation(
        TYPE_SITUATIONDATA_TEST, resumed_.beforeSituationLocation);
    choiceType = resumed_.saveLastCardChoiceType;
  } else {
    // Held before SetNextSituation runs, so the day, gauge, save and clue steps below all work on
    // the card that was answered.
    answered = d_.situationMng.nowSituationData.situationInfo;
    if (answered->situationLocation == kTutorialLast) d_.userData.ChangeIsShowTutorial(true, true);
    // This looks at the gauges before the answer changes them: an answer that empties a gauge
    // still gets a next situation, which a rebirth can then continue with.
    if (d_.characterMng.survivalCnt > 0 && !p.IsAnyStateEmpty())
      d_.situationMng.SetNextSituation(choiceType, false);
    // The only place where days are counted: a conversation ended, outside the introduction
    // and not right after a special card.
    if (d_.situationMng.isEndCharacterCateOrPack && !p.isDayUpCancle &&
        answered->chanracterId != kIntroSpeaker)
      DayChange();
    // Comes after DayChange, so a fixed value wins over the day's change: a gauge fixed at 50 ends
    // at 50 whatever the day did to it.
    ChangeState(*answered, choiceType);

    // Saved after the gauges and the next situation are settled but before the decision, because
    // ResumeProgress makes that decision again from this state.
    d_.saveMng.Save(MakeSavedRun(p, d_.situationMng.nowSituationData, choiceType,
                                 answered->situationLocation, d_.characterMng, d_.random));
  }

  // The decision: the first rule that holds.
  const bool getsClue = answered->type == TYPE_SITUATION_CLUEROUTE && answered->getClueId != -1 &&
                        !d_.userData.IsClueUnlocked(answered->getClueId) &&
                        ((choiceType == TYPE_CHOICESSTATE_LEFT && answered->isLeftGetClue) ||
                         (choiceType == TYPE_CHOICESSTATE_RIGHT && answered->isRightGetClue));
  // A clue goes before an empty gauge. Nothing is lost by that: the gauge is still empty when the
  // clue card is answered, and a NONE answer matches neither side, so the next rule then applies.
  if (getsClue) {
    SpawnClueItemCard(answered->getClueId);
    p.isDayUpCancle = true;
  } else if (p.IsAnyStateEmpty()) {
    // The first empty gauge brings the rebirth offer, with rebirthCnt at 0. Once the offer has
    // been answered the count is above 0, and an empty gauge ends the run.
    if (p.rebirthCnt <= 0) {
      SpawnRebirthMagicItemCard();
    } else {
      GameOver();
    }
    p.isDayUpCancle = true;
  } else if (d_.characterMng.survivalCnt == 0) {
    // Tested after the gauges, so a run with no survivors and an empty gauge is lost, not won.
    GameClear();
  } else if (p.dayCnt >= p.nextDieDay && !p.isDayUpCancle) {
    KillRandomCharacter();
    // Counts on from the due day and not from dayCnt, giving 3, 6, 9. A death held up by another
    // card does not shift the later ones.
    p.nextDieDay += PlayerDataManager::kDieDayInterval;
    p.isDayUpCancle = true;
  } else if (p.dayCnt > 2 && d_.random.Chance(kMagicItemChance)) {
    SpawnMagicItemCard();
    p.isDayUpCancle = true;
  } else {
    // Only a situation card clears the mark. Until then no day is counted and no death is due, but
    // the magic item rule ignores the mark, so one special card can follow another.
    p.isDayUpCancle = false;
    GenerateProgress();
  }
}

void ProgressManager::DayChange() {
  PlayerDataManager& p = d_.playerData;
  for (eStateType type : kStateOrder)
    d_.stateMng.SumStateNum(type, CommonConfig::DAYCHANGE_STATEDOWN_NUM, false);
  p.dayCnt += 1;
  // One use of the item adds 10, which lasts ten counted days; the count stops at 0.
  if (p.goldMagnifyingGlassCnt > 0) p.goldMagnifyingGlassCnt -= 1;
}

void ProgressManager::ChangeState(const SituationInformation& answered,
                                  eCardChoiceStateType choiceType) {
  if (choiceType == TYPE_CHOICESSTATE_NONE) return;
  const bool left = choiceType == TYPE_CHOICESSTATE_LEFT;
  const StateChangeMap& changes = left ? answered.leftChangeStateDic : answered.rightChangeStateDic;
  const bool fixed = left ? answered.isLeftStateFixedValue : answered.isRightStateFixedValue;
  for (const auto& [type, value] : changes) {
    // A fixed change sets the gauge even when the value is 0, which empties it. In a relative
    // change 0 means no effect and is skipped.
    if (fixed) {
      d_.stateMng.FixedStateNum(type, value, true);
    } else if (value != 0) {
      d_.stateMng.SumStateNum(type, value, true);
    }
  }
}

void ProgressManager::SpawnClueItemCard(int clueId) {
  const ClueInformation& clue = d_.tables.clueInfoDataParser->GetClueInformationById(clueId);
  ports_.cardDeck->SpawnClueItemCard(clue);
  ports_.questionText->ShowNextText();
  ports_.questionText->SetQuestionString(CardStatic::GetClueCardQuestionStr(clue.name));
  ports_.characterNameText->ShowNextText();
  ports_.characterNameText->SetNameStringData(clue.name);
}

void ProgressManager::ShowMagicItemTexts(eMagicItemCardType type) {
  ports_.questionText->ShowNextText();
  ports_.questionText->SetQuestionString(CardStatic::GetMagicCardQuestionStr(type));
  ports_.characterNameText->ShowNextText();
  ports_.characterNameText->SetNameStringData(CardStatic::GetMagicCardNameStr(type));
}

void ProgressManager::SpawnRebirthMagicItemCard() {
  ports_.sound->PlaySfx(Clips::getclue_sfx);
  ports_.cardDeck->SpawnMagicItemCard(TYPE_MAGICITEMCARD_REBIRTH);
  ShowMagicItemTexts(TYPE_MAGICITEMCARD_REBIRTH);
}

void ProgressManager::SpawnMagicItemCard() {
  eMagicItemCardType type;
  // Rebirth is drawn again because it has its own way in, SpawnRebirthMagicItemCard, when a gauge
  // is empty.
  do {
    type = static_cast<eMagicItemCardType>(d_.random.Range(0, 3));
  } while (type == TYPE_MAGICITEMCARD_REBIRTH);
  ports_.cardDeck->SpawnMagicItemCard(type);
  ShowMagicItemTexts(type);
}

void ProgressManager::KillRandomCharacter() {
  const int id = d_.characterMng.KillCharacter(-1);
  const CharacterInformation& dead = d_.tables.characterInfoDataParser->GetCharacterInformation(id);
  ports_.hud->RenewSurviveCntUi();
  ports_.cardDeck->NpcDie(dead);
  ports_.characterNameText->ShowNextText();
  ports_.characterNameText->ApplyCharacterInfo(dead);
  ports_.questionText->ShowNextText();
  ports_.questionText->SetQuestionString(
      CardStatic::GetDieCardQuestionLine(dead.name, CardStatic::GetDieCardQuestionStr(d_.random)));
  // The next situation was chosen before this death, so a dead speaker has to be replaced. After
  // the last death nobody is left to speak, and the answer to the death card leads to GameClear.
  if (id == d_.situationMng.nowSituationData.characterId && d_.characterMng.survivalCnt > 0)
    d_.situationMng.SetNextSituation(TYPE_CHOICESSTATE_NONE, true);
  // The key stays with the run until FinishRun adds it to the profile.
  if (d_.random.Chance(kKeyChance)) d_.playerData.getKeyNum += 1;
}

void ProgressManager::FinishRun(bool isWin) {
  PlayerDataManager& p = d_.playerData;
  // Both numbers count one more than the islanders. With 5 at the start, a clear gives 6 and rank
  // 1, and a loss with 2 alive gives rank 3; OpenResultScreen reads rank 1 as a win.
  p.maxCharacterNum = d_.characterMng.maxCharacterCnt + 1;
  p.rankingNum = d_.characterMng.survivalCnt + 1;
  // Reset for every run, so GameClear and GameRealEnding must set their ending after calling
  // FinishRun.
  p.endingType = TYPE_ENDING_NONE;
  // The win and the keys are banked together with clearing the saved-run flag: a restart
  // before the result screen must not replay the end and bank the run a second time.
  KeyValueStore::Batch batch(d_.userData.store());
  if (isWin) d_.userData.SumWinCnt(1);
  d_.userData.SumKeyCnt(p.getKeyNum);
  d_.saveMng.ChangeIsPlaying(false, true);
  batch.End();
  // The run's saves fold into the file: what the profile holds no longer needs the journal.
  d_.userData.store().Checkpoint();
}

void ProgressManager::GameOver() {
  const eGameOverType cause = d_.playerData.GetGameOverType();
  d_.playerData.gameOverType = cause;
  FinishRun(false);
  ports_.sound->PlaySfx(Clips::dieCard_sfx);
  ports_.cardDeck->GameOver(cause);
  ports_.hud->GameOver(cause);
  ports_.questionText->GameOver();
  ports_.director->GameOver();
}

void ProgressManager::GameClear() {
  FinishRun(true);
  // Read after FinishRun, so winCnt already includes this win. The product is taken in long long,
  // so a large win count does not overflow int.
  const long long unlocked =
      CommonConfig::BASIC_UNLOCKCHARACTER_NUM +
      static_cast<long long>(CommonConfig::WINCNT_UNLOCKCHARACTER_NUM) * d_.userData.winCnt;
  if (d_.userData.isShowNormalEnding || unlocked < CommonConfig::MAX_CHARACTER_CNT) {
    ports_.director->ChangeResultScene();
  } else {
    d_.playerData.endingType = TYPE_ENDING_NORMAL;
    EndingPoster(TYPE_ENDING_NORMAL);
  }
}

void ProgressManager::GameRealEnding() {
  FinishRun(true);
  d_.playerData.endingType = TYPE_ENDING_REAL;
  EndingPoster(TYPE_ENDING_REAL);
}

void ProgressManager::EndingPoster(eEndingType type) {
  // The step captures this, so the manager has to live until the delay has run out.
  ports_.director->RunAfter(kEndingPosterDelaySec, [this, type] {
    ports_.cardControl->SyncUiObj(true);
    ports_.cardDeck->HideBackCardSpr();
    ports_.hud->GenerateEndingPoster(type);
  });
}
