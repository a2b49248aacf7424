// Moves through a run that several tests of the real game make: what the top card is, dying
// on the next answer, clearing the deck for a card the test deals, winning the run.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "cards/scene/CardControl.h"
#include "game/GameSceneHarness.h"
#include "run/PlayerDataManager.h"
#include "run/RunSession.h"

inline eCardType TopKind(GameSceneHarness& g) {
  return g.control().controlCardType;
}

// Empties a gauge and answers so that it stays empty: the step finds the player dead.
inline void DieOnTheNextAnswer(GameSceneHarness& g) {
  ASSERT_TRUE(g.AnswerFatally());
  // A clue found by that answer comes first; the empty gauge is found right after it.
  if (TopKind(g) == TYPE_CARD_CLUEITEM) {
    ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
  }
}

// Clears the deck for a card the test deals itself (an answered card would have flown off).
inline void TakeAwayTheTopCard(GameSceneHarness& g) {
  g.world().Destroy(*g.topCard());
  g.Step();
}

// Cuts the cast down to the current speaker and plays until that islander's death: a victory.
inline void WinTheRun(GameSceneHarness& g) {
  ASSERT_TRUE(g.WaitForControllableCard());
  CharacterManager& cast = g.session().characterMng;
  const int speaker = g.session().situationMng.nowSituationData.characterId;
  const std::vector<int> alive = cast.surviveCharacterIdList;
  for (int id : alive)
    if (id != speaker) cast.KillCharacter(id);
  ASSERT_EQ(cast.survivalCnt, 1);
  g.playerData().nextDieDay = g.playerData().dayCnt + 1;
  for (int i = 0; i < 80 && TopKind(g) != TYPE_CARD_NPCDIE; ++i)
    ASSERT_TRUE(g.Answer(i % 2 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT));
  ASSERT_EQ(TopKind(g), TYPE_CARD_NPCDIE);
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
}
