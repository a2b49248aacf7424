// Every line the game scene can show fits its box on the smallest supported screen: each
// question, answer and name of the shipped tables, and the special cards' lines, laid out
// with the game's font at the size the screen gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cards/CardStatic.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/CardText.h"
#include "common/UniformRandom.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/TextCache.h"
#include "game/GameSceneHarness.h"
#include "run/scene/GameSceneLayout.h"
#include "shell/GameServices.h"

namespace {
struct Box {
  const char* what;
  Vec2 size;  // canvas units
  float fontSize;
};

class TextFits : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(g.ok()); }

  // The text's laid-out size against the box, in the screen's pixels.
  void ExpectFits(const Box& box, const std::string& text) {
    const float scale = Canvas::ScaleFactor(g.world().screen().widthPx);
    const int w = static_cast<int>(box.size.x * scale);
    const int h = static_cast<int>(box.size.y * scale);
    const int px = static_cast<int>(std::lround(box.fontSize * scale));
    const TextCache::Rendered r = g.host().text().Get(
        g.host().fontId(), px, CardText::WithLineBreaks(text), w, TextAlign::MiddleCenter);
    EXPECT_LE(r.w, w) << box.what << ": " << text;
    EXPECT_LE(r.h, h) << box.what << ": " << text;
  }

  // 1080 x 1920 is the narrowest canvas: the widgets scale by width, the font with them.
  GameSceneHarness g{GameSceneHarness::Options{.widthPx = 540, .heightPx = 960}};
};

TEST_F(TextFits, EverySituationsQuestionAndAnswers) {
  namespace L = GameSceneLayout;
  const Box question{"question", L::kQuestionSize, L::kQuestionFontSize};
  const Box answer{"answer", CardLook::kAnswerTextSize, CardLook::kAnswerFontSize};
  const ParseDataManager& tables = GameServices::getInstance(g.world())->tables();
  int seen = 0;
  for (const auto& row : tables.situationDataParser->GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST)) {
    ExpectFits(question, row.record->questionStr);
    ExpectFits(answer, row.record->leftAnswerStr);
    ExpectFits(answer, row.record->rightAnswerStr);
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

TEST_F(TextFits, NamesAndTheSpecialCardsLines) {
  namespace L = GameSceneLayout;
  const Box question{"question", L::kQuestionSize, L::kQuestionFontSize};
  const Box name{"name", L::kNameSize, L::kNameFontSize};
  const Box answer{"answer", CardLook::kAnswerTextSize, CardLook::kAnswerFontSize};
  const ParseDataManager& tables = GameServices::getInstance(g.world())->tables();
  UniformRandom random(1);
  for (const auto& row : tables.characterInfoDataParser->GetCharacterInfoDic()) {
    ExpectFits(name, row.record->name);
    for (int i = 0; i < 8; ++i)  // the four death lines, at random
      ExpectFits(question,
                 "\"" + row.record->name + "\" " + CardStatic::GetDieCardQuestionStr(random));
  }
  for (int id = 0; id < 24; ++id) {
    const ClueInformation& clue = tables.clueInfoDataParser->GetClueInformationById(id);
    ExpectFits(name, clue.name);
    ExpectFits(question, "\"" + clue.name + "\" 획득하였습니다.");
  }
  for (auto type : {TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS, TYPE_MAGICITEMCARD_REBIRTH,
                    TYPE_MAGICITEMCARD_BUFF}) {
    ExpectFits(name, CardStatic::GetMagicCardNameStr(type));
    ExpectFits(question, CardStatic::GetMagicCardQuestionStr(type));
    ExpectFits(answer, CardStatic::GetMagicCardUseStr(type));
  }
  ExpectFits(answer, CardStatic::GetMagicCardPassStr());
  ExpectFits(question, "당신은 죽었습니다");
  for (const char* label : {"왼쪽 넘기기 튜토리얼", "오른쪽 넘기기 튜토리얼", "스텟설명 튜토리얼"})
    ExpectFits(name, label);
}
}  // namespace
