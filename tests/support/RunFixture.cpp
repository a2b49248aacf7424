/*
 * Builds a playable run from situation rows: the constructor seeds the profile in the store, then
 * Restart creates the managers and the table over it. AnswerUntil drives that table card by card.
 */
#include "support/RunFixture.h"

std::unique_ptr<ParseDataManager> MakeTables(const std::vector<SituationRowSpec>& rows) {
  return TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24));
}

std::vector<SituationRowSpec> PlainPacks(const std::vector<int>& characters, int packs, int talks,
                                         int firstId) {
  std::vector<SituationRowSpec> rows;
  int id = firstId;
  // Ids run on across characters: for {2, 3} with 2 packs of 2 talks, ids are 100 to 107, and
  // character 3, pack 1, talk 0 gets 106.
  for (int who : characters)
    for (int pack = 0; pack < packs; ++pack)
      for (int talk = 0; talk < talks; ++talk) rows.push_back({id++, who, pack, talk});
  return rows;
}

RunFixture::RunFixture(const std::vector<SituationRowSpec>& rows, const ProfileSetup& profile,
                       uint64_t seed)
    : tables(MakeTables(rows)), random(seed) {
  UserDataManager::SeedProfile(store, profile.wins, profile.tutorialSeen);
  for (int clue : profile.foundClues) store.SetInt(UserDataManager::ClueUnlockKey(clue), 1);
  Restart();
}

void RunFixture::Restart() {
  // The table goes first because it was built on references to the objects replaced below. The
  // random generator is not reseeded and carries on from its state.
  table.reset();
  saveMng.reset();
  userData = std::make_unique<UserDataManager>(store, tables.get());
  playerData = std::make_unique<PlayerDataManager>();
  saveMng = std::make_unique<PlayingDataSaveManager>(store);
  table =
      std::make_unique<HeadlessTable>(RunWorld{*tables, *userData, *playerData, *saveMng, random});
  table->set_recordEvents(true);
}

bool RunFixture::AnswerUntil(eCardType kind, eCardChoiceStateType side, int limit) {
  for (int i = 0; i < limit && table->card(); ++i) {
    if (table->card()->kind == kind) return true;
    table->Answer(side);
  }
  // Looks once more, since the last permitted answer may have brought the wanted card.
  return table->card() && table->card()->kind == kind;
}
