/*
 * Runs the game as a text loop: show the gauges and the top card, take a side from the keyboard or
 * the bot, hand it to the table, and repeat until no card is left. Stores, player data and the
 * random source are created once and shared by the runs, while each run gets its own table. The
 * printing helpers only read that state, so they show whatever the last answer left there.
 * Quitting leaves at once with a note on whether progress was kept; a finished run prints its
 * result first.
 */
#include "app/ConsoleGame.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/sim/HeadlessTable.h"
#include "app/sim/SimBot.h"
#include "cards/CardStatic.h"
#include "common/UniformRandom.h"
#include "content/CharacterInformation.h"
#include "content/ParseDataManager.h"
#include "content/SituationInformation.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "shell/StoreNotice.h"

namespace {
// Indexed by the value of eStateType, which PrintStatus walks from 0 to 3, so the order here must
// match the enum.
const char* kGaugeNames[4] = {"음식", "멘탈", "사교", "건강"};
// Indexed by gameOverType in PrintResult, with the same order of gauges as the names above.
const char* kDeathTexts[4] = {"음식낮아서 사망", "멘탈낮아서 사망", "사교낮아서 사망",
                              "건강낮아서 사망"};

void PrintStatus(RunSession& session, const PlayerDataManager& p) {
  std::printf("\n── %d일째 · 생존자 %d/%d ──", p.dayCnt, session.characterMng.survivalCnt,
              session.characterMng.maxCharacterCnt);
  for (int i = 0; i < 4; ++i)
    std::printf("  %s %d", kGaugeNames[i], p.stateNumDic.Get(static_cast<eStateType>(i)));
  if (p.goldMagnifyingGlassCnt > 0) std::printf("  (돋보기 %d일)", p.goldMagnifyingGlassCnt);
  std::printf("\n");
}

// The gauge arrows the golden magnifying glass shows for one side.
std::string Foresight(const SituationInformation& s, bool left) {
  // A change of zero gets no arrow, and the size of a change is not shown: +5 and +20 both print
  // as an up arrow.
  const StateChangeMap& m = left ? s.leftChangeStateDic : s.rightChangeStateDic;
  std::string out;
  for (const auto& [type, value] : m) {
    if (value == 0) continue;
    out += std::string(" ") + kGaugeNames[type] + (value > 0 ? "↑" : "↓");
  }
  return out;
}

// Dereferences the top card without a check, so call it only while the table has one, as the loop
// in RunConsoleGame does. Card kinds without a branch of their own keep the same confirm text on
// both sides.
void PrintCard(const HeadlessTable& table, const PlayerDataManager& p) {
  const DealtCard& card = *table.card();
  std::printf("[%s] %s\n", table.log().nameLine.c_str(), table.log().question.c_str());
  std::string left = "확인", right = "확인";
  if (card.kind == TYPE_CARD_PLAYING) {
    left = card.situation->leftAnswerStr;
    right = card.situation->rightAnswerStr;
    if (p.goldMagnifyingGlassCnt > 0) {
      left += Foresight(*card.situation, true);
      right += Foresight(*card.situation, false);
    }
  } else if (card.kind == TYPE_CARD_MAGICITEM) {
    left = CardStatic::GetMagicCardUseStr(card.magic);
    right = CardStatic::GetMagicCardPassStr();
  }
  std::printf("   ← [a] %s      [d] %s →\n", left.c_str(), right.c_str());
}

// Asks again until it reads a known key. End of input counts as q, otherwise a closed stdin would
// repeat the prompt forever. When quit is set the returned side is no choice.
eCardChoiceStateType ReadSide(bool& quit) {
  std::string line;
  while (true) {
    std::printf("> ");
    std::fflush(stdout);
    if (!std::getline(std::cin, line)) {
      quit = true;
      return TYPE_CHOICESSTATE_NONE;
    }
    if (line == "a" || line == "l" || line == "A") return TYPE_CHOICESSTATE_LEFT;
    if (line == "d" || line == "r" || line == "D") return TYPE_CHOICESSTATE_RIGHT;
    if (line == "q") {
      quit = true;
      return TYPE_CHOICESSTATE_NONE;
    }
    std::printf("a(왼쪽), d(오른쪽), q(그만하기) 중 하나를 입력하세요.\n");
  }
}

void PrintResult(const PlayerDataManager& p) {
  std::printf("\n════════════════════════════\n");
  // The endings are tested before the rank, so a run that reached one is never reported as a
  // death. The last branch uses gameOverType as an index and needs it to be 0 to 3.
  if (p.endingType == TYPE_ENDING_NORMAL) {
    std::printf("드디어 100명을 모두 만났다 !\n");
  } else if (p.endingType == TYPE_ENDING_REAL) {
    std::printf("드디어 실마리를 모두 풀었다 !\n");
  } else if (p.rankingNum == 1) {
    std::printf("당신은 %d명 중 마지막 생존자 입니다.\n", p.maxCharacterNum);
    std::printf("이 섬의 마지막 생존자가 된걸 축하합니다\n다음에도 생존할 수 있을까요 ?\n");
  } else {
    std::printf("당신은 %d명 중 %d등 생존자 입니다.\n", p.maxCharacterNum, p.rankingNum);
    std::printf("%s\n", kDeathTexts[p.gameOverType]);
  }
  std::printf("열쇠 +%d\n════════════════════════════\n", p.getKeyNum);
}
}  // namespace

int RunConsoleGame(const ConsoleGameOptions& options) {
  // Later objects are built from earlier ones, so the declaration order matters; destruction runs
  // the other way and the tables go last.
  const ParseDataManager tables;
  ProfileStore store(options.dataDir);
  UserDataManager userData(store, &tables);
  PlayerDataManager playerData;
  PlayingDataSaveManager saveMng(store);
  UniformRandom random(options.seed);
  SimBot bot(SimPolicy::Cautious, random);

  std::printf("마지막 생존자 — 승리 %d · 열쇠 %d · 섬사람 %d명 · 실마리 %d/24\n", userData.winCnt,
              userData.keyCnt, userData.unlockCharCnt, userData.unlockClueCnt);
  if (std::string notice = StoreNotice::Text(store.health(), userData.savedByNewerVersion());
      !notice.empty()) {
    std::replace(notice.begin(), notice.end(), '\n', ' ');  // one line in the terminal
    std::printf("※ %s\n", notice.c_str());
  }
  bool quit = false;
  do {
    HeadlessTable table(RunWorld{tables, userData, playerData, saveMng, random});
    table.StartRun();
    while (table.card() && !quit) {
      PrintStatus(table.session(), playerData);
      PrintCard(table, playerData);
      eCardChoiceStateType side;
      if (options.bot) {
        side = bot.Choose(*table.card(), playerData);
        // The bot's choice is echoed as the key a player would have typed, which keeps both
        // transcripts alike.
        std::printf("> %s\n", side == TYPE_CHOICESSTATE_LEFT ? "a" : "d");
      } else {
        side = ReadSide(quit);
      }
      table.Answer(side);
    }
    if (quit) {
      // Progress is promised only when the store can save and the last save was kept; either one
      // failing gives the other message.
      if (store.saves() && saveMng.lastSaveKept) {
        std::printf("\n진행 상황이 저장되었습니다. 다음에 이어서 할 수 있어요.\n");
      } else {
        std::printf("\n이번 진행 상황은 저장되지 않았어요.\n");
      }
      return 0;
    }
    PrintResult(playerData);
    table.FinishResultScreens();
    if (options.bot) return 0;
    std::printf("다시 하시겠어요? (y/n) ");
    std::fflush(stdout);
    std::string line;
    // A failed read ends the game like any answer other than y, and line is compared only after a
    // successful read.
    quit = !std::getline(std::cin, line) || line != "y";
  } while (!quit);
  return 0;
}
