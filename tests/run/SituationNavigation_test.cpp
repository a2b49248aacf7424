/*
 * Drives SituationManager through single steps from one card to the next and checks where it
 * lands. Each test builds rows of (id, category, pack, talk), starts a run on them with Build,
 * places it on a card with At and calls SetNextSituation with the side answered. The step then
 * follows the pack, follows a target named in the row, or ends the conversation and warps to a
 * start of a surviving islander. Warps are random, so several tests repeat the step many times and
 * check what holds on each draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/ContentError.h"
#include "support/RunFixture.h"

namespace {
// The islanders alive at the start of a run without wins; KeepOnly relies on this list matching
// the real cast.
const std::vector<int> kCast = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Islanders 2..11 with two packs of three talks; character 7 also has pack 1 of six talks.
std::vector<SituationRowSpec> BaseRows() {
  // Islander 7 is left out here because its packs differ in length. The ids below grow with the
  // row count: 9 islanders with 2 packs of 3 talks make 54 rows, so the first added row gets 154.
  std::vector<SituationRowSpec> rows = PlainPacks({2, 3, 4, 5, 6, 8, 9, 10, 11}, 2, 3);
  for (int talk = 0; talk < 3; ++talk)
    rows.push_back({static_cast<int>(rows.size()) + 100, 7, 0, talk});
  for (int talk = 0; talk < 6; ++talk)
    rows.push_back({static_cast<int>(rows.size()) + 100, 7, 1, talk});
  return rows;
}

class Navigation : public ::testing::Test {
 protected:
  // Profiles without wins: the cast is exactly islanders 2..11 and the run opens on the
  // introduction (one talk at (1, 0, 0)).
  void Build(std::vector<SituationRowSpec> rows, ProfileSetup profile = {.wins = 0}) {
    rows.push_back({9999, 1, 0, 0});
    // Replaces an earlier fixture, so a test may build more than once. References taken from nav()
    // or cast() before that no longer hold.
    fx = std::make_unique<RunFixture>(rows, profile, 42);
    fx->table->StartRun();
  }
  SituationManager& nav() { return fx->session().situationMng; }
  CharacterManager& cast() { return fx->session().characterMng; }
  // Puts the run on the card at loc, as if it had just been dealt.
  void At(SituationLocation loc) {
    // The location must be set first: the call after it takes no argument and finds the card's row
    // from the location.
    nav().nowSituationData.location = loc;
    nav().SetSituationInformation();
  }
  // Kills those not listed and revives nobody, so a second call can only narrow the cast further.
  void KeepOnly(const std::vector<int>& survivors) {
    for (int id : kCast)
      if (std::find(survivors.begin(), survivors.end(), id) == survivors.end())
        cast().KillCharacter(id);
  }
  // A start belongs to the speaker, not to the category: islander 9 can have a start in category
  // 8.
  bool IsStartOf(int who, SituationLocation loc) {
    for (const SituationLocation& s :
         fx->tables->situationDataParser->GetCharacterTalkStartLocationList(who))
      if (s == loc) return true;
    return false;
  }
  std::unique_ptr<RunFixture> fx;
};

TEST_F(Navigation, ForwardGoesToTheNextTalkOfThePack) {
  Build(BaseRows());
  At({7, 1, 3});
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
  EXPECT_EQ(nav().nowSituationData.location, (SituationLocation{7, 1, 4}));
  EXPECT_FALSE(nav().isEndCharacterCateOrPack);
  EXPECT_EQ(nav().nowSituationData.characterId, 7);
}

TEST_F(Navigation, PastTheLastTalkAnotherIslanderSpeaks) {
  Build(BaseRows());
  // The next speaker is drawn at random, so one step would prove little; talk 5 is the last of the
  // six, and each round starts from it again.
  for (int i = 0; i < 50; ++i) {
    At({7, 1, 5});
    nav().SetNextSituation(TYPE_CHOICESSTATE_RIGHT, false);
    const int speaker = nav().nowSituationData.characterId;
    EXPECT_TRUE(nav().isEndCharacterCateOrPack);
    EXPECT_NE(speaker, 7);
    EXPECT_TRUE(IsStartOf(speaker, nav().nowSituationData.location));
  }
}

TEST_F(Navigation, TalkListPicksAmongItsTalksOfTheCurrentPack) {
  std::vector<SituationRowSpec> rows = BaseRows();
  for (auto& r : rows)
    if (r.cat == 7 && r.pack == 1 && r.talk == 0) {
      // Talk 0 of the pack gets a list of two targets for the left answer, while the category and
      // pack beside it point elsewhere.
      r.leftTalk = "2,4";
      r.leftCate = "3";  // the list wins over the named category and pack
      r.leftPack = "1";
    }
  Build(rows);
  std::map<int, int> seen;
  for (int i = 0; i < 400; ++i) {
    At({7, 1, 0});
    nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
    const SituationLocation loc = nav().nowSituationData.location;
    ASSERT_TRUE(loc.categoryId == 7 && loc.packId == 1) << loc.ToString();
    ++seen[loc.talkId];
  }
  // Must come before the lookups below, since seen[2] would add a missing key itself. Two keys in
  // all mean that no talk outside the list came up.
  ASSERT_EQ(seen.size(), 2u);
  // Even odds give about 200 of 400 each with a standard deviation of 10, so 150 lies five
  // deviations below.
  EXPECT_GT(seen[2], 150);
  EXPECT_GT(seen[4], 150);
}

TEST_F(Navigation, EndTargetEndsEvenWithTalksLeft) {
  std::vector<SituationRowSpec> rows = BaseRows();
  for (auto& r : rows)
    if (r.cat == 7 && r.pack == 1 && r.talk == 1) r.rightCate = r.rightPack = r.rightTalk = "-2";
  // Only the right columns of talk 1 hold the end target; the left ones keep their default, which
  // means the next talk.
  Build(rows);
  At({7, 1, 1});
  nav().SetNextSituation(TYPE_CHOICESSTATE_RIGHT, false);
  EXPECT_TRUE(nav().isEndCharacterCateOrPack);
  EXPECT_NE(nav().nowSituationData.characterId, 7);
  // Back onto the same card, because the first step has already moved the run to another islander.
  At({7, 1, 1});
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);  // the other side goes forward
  EXPECT_EQ(nav().nowSituationData.location, (SituationLocation{7, 1, 2}));
}

TEST_F(Navigation, ExplicitJumpAndNoneWithoutWarp) {
  std::vector<SituationRowSpec> rows = BaseRows();
  for (auto& r : rows)
    if (r.cat == 7 && r.pack == 0 && r.talk == 0) {
      r.leftCate = "7";
      r.leftPack = "1";
      r.leftTalk = "4";
    }
  Build(rows);
  At({7, 0, 0});
  // With no side chosen and no warp asked for, the run stays on its card.
  nav().SetNextSituation(TYPE_CHOICESSTATE_NONE, false);
  EXPECT_EQ(nav().nowSituationData.location, (SituationLocation{7, 0, 0}));
  // The target is the middle of pack 1: a named jump need not lead to the start of a pack.
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
  EXPECT_EQ(nav().nowSituationData.location, (SituationLocation{7, 1, 4}));
}

TEST_F(Navigation, TheOnlySurvivorKeepsSpeaking) {
  Build(BaseRows());
  // Normally a warp goes to somebody other than the last speaker; with 7 alone it has to fall back
  // on 7.
  KeepOnly({7});
  std::set<int> packs;
  for (int i = 0; i < 40; ++i) {
    At({7, 1, 5});
    nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
    EXPECT_EQ(nav().nowSituationData.characterId, 7);
    EXPECT_TRUE(IsStartOf(7, nav().nowSituationData.location));
    packs.insert(nav().nowSituationData.location.packId);
  }
  // Both packs came up, so the pack just finished can be drawn again as well.
  EXPECT_EQ(packs.size(), 2u);
}

TEST_F(Navigation, DeadSpeakersPackIsLeftAtOnce) {
  Build(BaseRows());
  At({7, 1, 2});
  // Comes after At, so the card on the table is that of an islander who has just died.
  cast().KillCharacter(7);
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);  // (7,1,3) exists, but 7 is dead
  EXPECT_TRUE(nav().isEndCharacterCateOrPack);
  EXPECT_NE(nav().nowSituationData.characterId, 7);
  At({7, 1, 2});
  // The flag makes the difference: without it the same call would leave the run on its card.
  nav().SetNextSituation(TYPE_CHOICESSTATE_NONE, true);  // a death of the current speaker
  EXPECT_TRUE(nav().isEndCharacterCateOrPack);
  EXPECT_NE(nav().nowSituationData.location.categoryId, 7);
}

// Character 9 speaks packs in category 8 and in its own category; 8 is dead, so a jump into
// (8, 0, 0) ends the conversation and hands that very start to the warp as its target.
std::vector<SituationRowSpec> IncomingTargetRows(bool secondPack) {
  std::vector<SituationRowSpec> rows = PlainPacks({2, 3, 4, 5, 6, 10, 11}, 1, 2);
  int id = 500;
  // The one card of islander 7, whose left answer names the start of category 8.
  SituationRowSpec jump{id++, 7, 0, 0};
  jump.leftCate = "8";
  jump.leftPack = "0";
  jump.leftTalk = "0";
  rows.push_back(jump);
  // The fifth value names the speaker: these cards lie in category 8 but are spoken by 9.
  for (int talk = 0; talk < 2; ++talk) rows.push_back({id++, 8, 0, talk, 9});
  // With this pack islander 9 has two starts, (8, 0, 0) and (9, 0, 0); without it just the first.
  if (secondPack)
    for (int talk = 0; talk < 2; ++talk) rows.push_back({id++, 9, 0, talk});
  return rows;
}

TEST_F(Navigation, WarpNeverPicksTheIncomingTargetAmongSeveralStarts) {
  Build(IncomingTargetRows(true));
  // Leaves 9 as the one survivor besides the current speaker, so the draw of the speaker is
  // certain and the loop tests the choice of the start alone.
  KeepOnly({7, 9});
  for (int i = 0; i < 60; ++i) {
    At({7, 0, 0});
    nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
    EXPECT_EQ(nav().nowSituationData.characterId, 9);
    // Of the two starts (8, 0, 0) is the incoming target and is passed over, which leaves this one
    // in each round.
    EXPECT_EQ(nav().nowSituationData.location, (SituationLocation{9, 0, 0}));
  }
}

TEST_F(Navigation, WarpTakesASingleStartEvenIfItIsTheIncomingTarget) {
  Build(IncomingTargetRows(false));
  KeepOnly({7, 9});
  At({7, 0, 0});
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
  EXPECT_EQ(nav().nowSituationData.characterId, 9);
  // Leaving the target out would leave no start at all, so it is used here.
  EXPECT_EQ(nav().nowSituationData.location, (SituationLocation{8, 0, 0}));
}

// Character 9: pack 0 opens a clue route for clue 3, pack 1 is ordinary.
std::vector<SituationRowSpec> ClueRouteRows(bool allSpent) {
  std::vector<SituationRowSpec> rows = BaseRows();
  // The ordinary packs of 9 have to go first, or they would remain as unspent choices beside the
  // new ones.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const SituationRowSpec& r) { return r.cat == 9; }),
             rows.end());
  SituationRowSpec route{900, 9, 0, 0};
  route.type = 1;
  route.clue = 3;
  route.leftClue = true;
  rows.push_back(route);
  rows.push_back({901, 9, 0, 1});
  SituationRowSpec second{902, 9, 1, 0};
  // Turns the ordinary pack into a route for clue 4, so a profile holding clues 3 and 4 has spent
  // both packs.
  if (allSpent) {
    second.type = 1;
    second.clue = 4;
  }
  rows.push_back(second);
  return rows;
}

TEST_F(Navigation, SpentClueRoutesAreSkipped) {
  // The same rows are played with and without clue 3 in the profile, so the profile alone decides
  // whether pack 0 comes up.
  for (bool found : {false, true}) {
    ProfileSetup profile{.wins = 0};
    if (found) profile.foundClues = {3};
    Build(ClueRouteRows(false), profile);
    KeepOnly({7, 9});
    std::set<int> packs;
    for (int i = 0; i < 60; ++i) {
      At({7, 1, 5});
      nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
      ASSERT_EQ(nav().nowSituationData.characterId, 9);
      packs.insert(nav().nowSituationData.location.packId);
    }
    // Until the clue is found both packs must show up within the 60 rounds; afterwards pack 0 must
    // not appear once.
    const std::set<int> expected = found ? std::set<int>{1} : std::set<int>{0, 1};
    EXPECT_EQ(packs, expected) << "clue found: " << found;
  }
}

TEST_F(Navigation, AllPacksSpentPrefersAnotherSurvivor) {
  ProfileSetup profile{.wins = 0};
  profile.foundClues = {3, 4};
  Build(ClueRouteRows(true), profile);
  KeepOnly({9, 10});
  // The last talk of islander 10, so the next step has to warp, and 9 is the one other survivor.
  At({10, 1, 2});
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT,
                         false);  // the warp draws 9, whose routes are spent
  EXPECT_TRUE(nav().isEndCharacterCateOrPack);
  // Going back to the islander who spoke last is preferred over repeating a spent route.
  EXPECT_EQ(nav().nowSituationData.characterId, 10);
  EXPECT_TRUE(IsStartOf(10, nav().nowSituationData.location));

  KeepOnly({9});
  cast().KillCharacter(10);
  At({10, 1, 2});
  nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);  // nobody else: a spent pack all the same
  EXPECT_EQ(nav().nowSituationData.characterId, 9);
  EXPECT_TRUE(IsStartOf(9, nav().nowSituationData.location));
}

TEST_F(Navigation, NoSurvivorWithTalksIsAClearErrorNotAnEndlessWarp) {
  std::vector<SituationRowSpec> rows;
  // Besides the introduction, islander 7 alone has cards, so the other nine are alive but have
  // nothing to say.
  for (int talk = 0; talk < 2; ++talk) rows.push_back({talk, 7, 0, talk});
  Build(rows);
  At({7, 0, 1});
  cast().KillCharacter(7);
  try {
    // Caught by hand because the text matters: it lists the nine survivors, without the dead 7, so
    // that the content at fault can be found.
    nav().SetNextSituation(TYPE_CHOICESSTATE_LEFT, false);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("survivors: 2, 3, 4, 5, 6, 8, 9, 10, 11"), std::string::npos) << message;
  }
}

TEST_F(Navigation, ClueRouteCheckNeedsRouteClueAndUnlock) {
  ProfileSetup profile{.wins = 0};
  profile.foundClues = {3};
  Build(ClueRouteRows(false), profile);
  // Three cards of islander 9: the route for the found clue 3, the ordinary pack 1, and a later
  // talk of the route's own pack. Only the first is itself a route to a clue already held.
  EXPECT_TRUE(nav().CheckAlreadyGetClueSituationData(TYPE_SITUATIONDATA_TEST, {9, 0, 0}));
  EXPECT_FALSE(nav().CheckAlreadyGetClueSituationData(TYPE_SITUATIONDATA_TEST, {9, 1, 0}));
  EXPECT_FALSE(nav().CheckAlreadyGetClueSituationData(TYPE_SITUATIONDATA_TEST, {9, 0, 1}));
}
}  // namespace
