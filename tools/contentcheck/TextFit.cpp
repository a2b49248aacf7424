/*
 * Measures texts with the given font and reports, as errors, those that do not fit the widget they
 * are checked against. Check pairs each text with a Widget built from the layout constants, and
 * Fitter scales that widget to each screen, measures and appends to one shared list. The table
 * rows go first, then the card lines, then ScreenLines adds the result, title and real ending
 * screens. The place in a finding is a table row where there is one, and otherwise a fixed label.
 */
#include "tools/contentcheck/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/CardStatic.h"
#include "cards/scene/CardLook.h"
#include "common/TextFormat.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/SituationInformation.h"
#include "engine/core/Ui.h"
#include "engine/sdl/TextMeasure.h"
#include "run/scene/GameSceneLayout.h"
#include "screens/RealEndingStory.h"
#include "screens/ResultLayout.h"
#include "screens/ResultUiMng.h"
#include "screens/ScreenTextBoxes.h"
#include "screens/TitleLayout.h"

namespace {
// One text box before scaling. The name is what a finding calls the box, so it should tell the
// boxes apart for whoever edits the text.
struct Widget {
  const char* name;
  Vec2 size;  // canvas units
  float fontSize;
};

// The narrowest supported screen and the reference one.
constexpr ScreenSize kScreens[] = {{540, 960}, {1242, 2208}};

// Keeps references to the measure and to the list of findings and owns neither, so both have to
// outlive it.
class Fitter {
 public:
  Fitter(TextMeasure& m, std::vector<ContentFinding>& out) : m_(m), out_(out) {}

  // Adds at most one finding per call: it returns at the first screen and the first test that
  // fails, so a text too long on both screens is listed once, for the narrow one.
  void Fit(const Widget& w, const std::string& text, const std::string& where) {
    for (const ScreenSize& screen : kScreens) {
      const float scale = Canvas::ScaleFactor(screen);
      // The font size is rounded to the nearest pixel and kept at 1 or more. At a scale of 0.5 a
      // size of 41 gives 20.5 and is measured at 21 px.
      const int px = std::max(1, static_cast<int>(std::lround(w.fontSize * scale)));
      // The box is cut down to whole pixels, so a fraction of a pixel does not count as room.
      const int boxW = static_cast<int>(w.size.x * scale);
      const int boxH = static_cast<int>(w.size.y * scale);
      const TextMeasure::Size s = m_.Measure(text, px, boxW);
      // Whole lines count: a box 100 px high with a line skip of 30 holds 3. A box lower than one
      // line still counts as holding one, so a single line is not reported for its height.
      const int maxLines = std::max(1, boxH / std::max(1, m_.LineSkip(px)));
      if (s.lines > maxLines) {
        out_.push_back({true, where,
                        std::string("\"") + text + "\" takes " + std::to_string(s.lines) +
                            " lines in the " + w.name + " (" + std::to_string(maxLines) + " fit, " +
                            std::to_string(screen.widthPx) + " px wide screen)"});
        return;
      }
      // Tested apart from the line count, since a text can keep within its lines and still have
      // one that is wider than the box.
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
// The screens' own lines between runs, at their longest.
void ScreenLines(Fitter& fit) {
  namespace R = ResultLayout;
  namespace T = TitleLayout;
  namespace B = ScreenTextBoxes;
  // These texts have no table row to point to, so the finding names the screen and, in angle
  // brackets, the part of it.
  const std::string at = "the screens' lines: ";
  const Widget review{"result review", R::kReviewSize, R::kReviewFontSize};
  const Widget reason{"result reason", R::kReasonSize, R::kReasonFontSize};
  const Widget stats{"result run line", R::kStatsSize, R::kStatsFontSize};
  // The review is put together from numbers, so sample values are passed in. If a run can reach
  // longer ones, they have to be raised here too.
  fit.Fit(review, ResultUiMng::ReviewText(false, 102, 101), at + "result <review>");
  fit.Fit(review, ResultUiMng::ReviewText(true, 102, 1), at + "result <victory review>");
  fit.Fit(reason, ResultUiMng::ReasonText(true, TYPE_GAMEOVER_FOOD_UNDER), at + "result <victory>");
  for (eGameOverType cause : {TYPE_GAMEOVER_FOOD_UNDER, TYPE_GAMEOVER_MENTAL_UNDER,
                              TYPE_GAMEOVER_TALK_UNDER, TYPE_GAMEOVER_HEALTH_UNDER})
    fit.Fit(reason, ResultUiMng::ReasonText(false, cause), at + "result <cause>");
  for (eEndingType ending : {TYPE_ENDING_NORMAL, TYPE_ENDING_REAL})
    fit.Fit(reason, ResultUiMng::EndingReasonText(ending), at + "result <ending>");
  // Four digits for the first figure and two for each of the others set the longest line this
  // check covers.
  fit.Fit(stats, ResultUiMng::RunStatsText(9999, 24, 24), at + "result <run>");

  const Widget statValue{"title figure", T::kStatValueSize, T::kStatValueFontSize};
  const Widget statCaption{"title caption", T::kStatCaptionSize, T::kStatCaptionFontSize};
  // The figures and captions are written out here, so a change to the title screen's wording has
  // to be repeated in these two loops.
  for (const char* value : {"100%", "100/100", "24/24"}) fit.Fit(statValue, value, at + "title");
  for (const char* caption : {"수집률", "만난 섬사람", "찾은 실마리"})
    fit.Fit(statCaption, caption, at + "title");
  // Five digits with the separator; a longer key count is not covered by this check.
  fit.Fit({"title key count", T::kKeyTextSize, T::kKeyFontSize}, "99,999", at + "title <keys>");

  const Widget line{"real ending line", B::kRealEndingLine.size, B::kRealEndingLine.fontSize};
  fit.Fit({"real ending title", B::kRealEndingTitle.size, B::kRealEndingTitle.fontSize},
          RealEndingStory::Title(), at + "real ending <title>");
  fit.Fit({"real ending subtitle", B::kRealEndingSubtitle.size, B::kRealEndingSubtitle.fontSize},
          RealEndingStory::Subtitle(), at + "real ending <subtitle>");
  // Panels are numbered from 0 in the findings, so "panel 2" is the third one.
  int panel = 0;
  for (const RealEndingStory::Panel& p : RealEndingStory::Panels()) {
    for (const std::string& text : p.lines)
      fit.Fit(line, text, at + "real ending panel " + std::to_string(panel));
    ++panel;
  }
}
}  // namespace

namespace TextFit {
// Walks the situations, the characters and the clues, then the fixed lines. The tables are read
// and not changed, and the findings come back in that order, which content-check prints as it
// stands.
std::vector<ContentFinding> Check(const ParseDataManager& tables, TextMeasure& measure) {
  namespace L = GameSceneLayout;
  namespace B = ScreenTextBoxes;
  // Sizes and font sizes come from layout constants, so a change to one of those reaches this
  // check without an edit here.
  const Widget question{"question line", L::kQuestionSize, L::kQuestionFontSize};
  const Widget answer{"answer balloon", CardLook::kAnswerTextSize, CardLook::kAnswerFontSize};
  const Widget name{"speaker line", L::kNameSize, L::kNameFontSize};
  const Widget introduce{"introduction", B::kIntroduce.size, B::kIntroduce.fontSize};
  const Widget closing{"credits line", B::kClosingTalk.size, B::kClosingTalk.fontSize};
  const Widget clueName{"clue tile", B::kClueName.size, B::kClueName.fontSize};
  const Widget clueText{"clue text", B::kClueText.size, B::kClueText.fontSize};

  std::vector<ContentFinding> out;
  // fit writes into out by reference, so each Fit call below may add to the list returned at the
  // end.
  Fitter fit(measure, out);
  const SituationDataParser& situations = *tables.situationDataParser;
  for (const auto& row : situations.GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST)) {
    const SituationInformation& r = *row.record;
    // Line breaks are put in before measuring, because they add to the number of lines the box has
    // to hold.
    fit.Fit(question, TextFormat::WithLineBreaks(r.questionStr),
            situations.Where(r, "questionStr"));
    fit.Fit(answer, TextFormat::WithLineBreaks(r.leftAnswerStr),
            situations.Where(r, "leftAnswerStr"));
    fit.Fit(answer, TextFormat::WithLineBreaks(r.rightAnswerStr),
            situations.Where(r, "rightAnswerStr"));
  }
  const CharacterInfoDataParser& characters = *tables.characterInfoDataParser;
  for (const auto& row : characters.GetCharacterInfoDic()) {
    const CharacterInformation& c = *row.record;
    // Used for the name and again for the death card's question: the name is the part of that
    // question that comes from the table, so the finding points there.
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
    // A clue's name is tried in three places: the speaker line, the clue tile and inside the
    // card's question. All three findings would share one place, and the widget's name in the
    // message tells them apart.
    fit.Fit(name, c.name, at);
    fit.Fit(clueName, c.name, at);
    fit.Fit(question, CardStatic::GetClueCardQuestionStr(c.name), at);
    fit.Fit(clueText, c.introduce, clues.Where(c.id, "introduce"));
  }
  // The game's own lines above and on the special cards.
  const std::string own = "the game's card lines: ";
  for (eMagicItemCardType type : {TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS,
                                  TYPE_MAGICITEMCARD_REBIRTH, TYPE_MAGICITEMCARD_BUFF}) {
    // The type appears as its enum number, so a finding reads "magic item" followed by that number
    // and the part.
    const std::string at = own + "magic item " + std::to_string(type);
    fit.Fit(name, CardStatic::GetMagicCardNameStr(type), at + " <name>");
    fit.Fit(question, CardStatic::GetMagicCardQuestionStr(type), at + " <question>");
    fit.Fit(answer, CardStatic::GetMagicCardUseStr(type), at + " <use>");
  }
  // The pass answer does not depend on the type, so it is checked once, outside the loop.
  fit.Fit(answer, CardStatic::GetMagicCardPassStr(), own + "magic item <pass>");
  fit.Fit(question, CardStatic::kGameOverQuestionStr, own + "game over <question>");
  ScreenLines(fit);
  return out;
}
}  // namespace TextFit
