#include "tools/contentcheck/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/CardStatic.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/CardText.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/SituationInformation.h"
#include "engine/core/Ui.h"
#include "engine/sdl/TextMeasure.h"
#include "run/scene/GameSceneLayout.h"
#include "screens/ScreenTextBoxes.h"

namespace {
struct Widget {
  const char* name;
  Vec2 size;  // canvas units
  float fontSize;
};

// The narrowest supported screen and the reference one.
constexpr ScreenSize kScreens[] = {{540, 960}, {1242, 2208}};

class Fitter {
 public:
  Fitter(TextMeasure& m, std::vector<ContentFinding>& out) : m_(m), out_(out) {}

  void Fit(const Widget& w, const std::string& text, const std::string& where) {
    for (const ScreenSize& screen : kScreens) {
      const float scale = Canvas::ScaleFactor(screen);
      const int px = std::max(1, static_cast<int>(std::lround(w.fontSize * scale)));
      const int boxW = static_cast<int>(w.size.x * scale);
      const int boxH = static_cast<int>(w.size.y * scale);
      const TextMeasure::Size s = m_.Measure(text, px, boxW);
      const int maxLines = std::max(1, boxH / std::max(1, m_.LineSkip(px)));
      if (s.lines > maxLines) {
        out_.push_back({true, where,
                        std::string("\"") + text + "\" takes " + std::to_string(s.lines) +
                            " lines in the " + w.name + " (" + std::to_string(maxLines) + " fit, " +
                            std::to_string(screen.widthPx) + " px wide screen)"});
        return;
      }
      if (s.w > boxW) {
        out_.push_back({true, where,
                        std::string("\"") + text + "\" is wider than the " + w.name + " (" +
                            std::to_string(s.w) + " of " + std::to_string(boxW) + " px)"});
        return;
      }
    }
  }

 private:
  TextMeasure& m_;
  std::vector<ContentFinding>& out_;
};
}  // namespace

namespace TextFit {
std::vector<ContentFinding> Check(const ParseDataManager& tables, TextMeasure& measure) {
  namespace L = GameSceneLayout;
  namespace B = ScreenTextBoxes;
  const Widget question{"question line", L::kQuestionSize, L::kQuestionFontSize};
  const Widget answer{"answer balloon", CardLook::kAnswerTextSize, CardLook::kAnswerFontSize};
  const Widget name{"speaker line", L::kNameSize, L::kNameFontSize};
  const Widget introduce{"introduction", B::kIntroduce.size, B::kIntroduce.fontSize};
  const Widget closing{"credits line", B::kClosingTalk.size, B::kClosingTalk.fontSize};
  const Widget clueName{"clue tile", B::kClueName.size, B::kClueName.fontSize};
  const Widget clueText{"clue text", B::kClueText.size, B::kClueText.fontSize};

  std::vector<ContentFinding> out;
  Fitter fit(measure, out);
  const SituationDataParser& situations = *tables.situationDataParser;
  for (const auto& row : situations.GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST)) {
    const SituationInformation& r = *row.record;
    fit.Fit(question, CardText::WithLineBreaks(r.questionStr), situations.Where(r, "questionStr"));
    fit.Fit(answer, CardText::WithLineBreaks(r.leftAnswerStr),
            situations.Where(r, "leftAnswerStr"));
    fit.Fit(answer, CardText::WithLineBreaks(r.rightAnswerStr),
            situations.Where(r, "rightAnswerStr"));
  }
  const CharacterInfoDataParser& characters = *tables.characterInfoDataParser;
  for (const auto& row : characters.GetCharacterInfoDic()) {
    const CharacterInformation& c = *row.record;
    const std::string at = characters.Where(c.id, "name");
    fit.Fit(name, c.name, at);
    fit.Fit(introduce, c.introduceStr, characters.Where(c.id, "introduce"));
    fit.Fit(closing, c.closingTalk, characters.Where(c.id, "closingTalk"));
    // The death card's question: the islander's name before one of the four lines.
    for (const char* line : CardStatic::DieCardQuestionLines())
      fit.Fit(question, CardStatic::GetDieCardQuestionLine(c.name, line), at);
  }
  const ClueInfoDataParser& clues = *tables.clueInfoDataParser;
  for (const auto& row : clues.clueInfoDic()) {
    const ClueInformation& c = *row.record;
    const std::string at = clues.Where(c.id, "name");
    fit.Fit(name, c.name, at);
    fit.Fit(clueName, c.name, at);
    fit.Fit(question, CardStatic::GetClueCardQuestionStr(c.name), at);
    fit.Fit(clueText, c.introduce, clues.Where(c.id, "introduce"));
  }
  // The game's own lines above and on the special cards.
  const std::string own = "the game's card lines: ";
  for (eMagicItemCardType type : {TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS,
                                  TYPE_MAGICITEMCARD_REBIRTH, TYPE_MAGICITEMCARD_BUFF}) {
    const std::string at = own + "magic item " + std::to_string(type);
    fit.Fit(name, CardStatic::GetMagicCardNameStr(type), at + " <name>");
    fit.Fit(question, CardStatic::GetMagicCardQuestionStr(type), at + " <question>");
    fit.Fit(answer, CardStatic::GetMagicCardUseStr(type), at + " <use>");
  }
  fit.Fit(answer, CardStatic::GetMagicCardPassStr(), own + "magic item <pass>");
  fit.Fit(question, CardStatic::kGameOverQuestionStr, own + "game over <question>");
  return out;
}
}  // namespace TextFit
