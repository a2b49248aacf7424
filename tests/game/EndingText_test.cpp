// What the ending scenes say: the real ending tells the whole story of the island by itself
// (every clue's matter is in it, so it lands whichever clue came last, and it names no order of
// clues), keeps the island's way of speaking of the truth, has a picture for every panel, and
// every text of both scenes fits the box that shows it at the game's font on every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/ClueInfoDataParser.h"
#include "content/ClueInformation.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "engine/sdl/TextMeasure.h"
#include "game/GameSceneHarness.h"
#include "screens/CreditScrollView.h"
#include "screens/RealEndingScrollView.h"
#include "screens/RealEndingStory.h"
#include "shell/GameServices.h"

namespace {
using Options = GameSceneHarness::Options;

std::vector<std::string> AllText() {
  std::vector<std::string> all{RealEndingStory::Title(), RealEndingStory::Subtitle()};
  for (const RealEndingStory::Panel& p : RealEndingStory::Panels())
    all.insert(all.end(), p.lines.begin(), p.lines.end());
  return all;
}

bool StoryHas(const std::string& phrase) {
  for (const std::string& line : AllText())
    if (line.find(phrase) != std::string::npos) return true;
  return false;
}

// Each clue and the words of the story that carry it.
struct ClueInStory {
  int clueId;
  const char* phrase;
};
constexpr ClueInStory kClues[] = {
    {0, "3시 3분"},
    {1, "승선권"},
    {2, "해도에 없는 불빛"},
    {3, "무너진 등대"},
    {4, "구명보트"},
    {5, "물결 표시"},
    {6, "돌탑"},
    {7, "벽화"},
    {8, "물길"},
    {9, "생존자 한 명"},
    {10, "출입증"},
    {11, "배웅할 뿐"},
    {12, "목걸이"},
    {13, "보라색 꽃"},
    {14, "일기"},
    {15, "나침반"},
    {16, "관측소 기록"},
    {17, "계단"},
    {18, "\"잘 가\""},
    {19, "열쇠"},
    {20, "빛의 길"},
    {21, "너는 아직 아니야"},
    {22, "한 분이라도 더"},
    {23, "집에 가"},
};

TEST(RealEndingStory, CarriesEveryClueSoItLandsWhicheverCameLast) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  const ClueInfoDataParser& clues =
      *GameServices::getInstance(g.world())->tables().clueInfoDataParser;
  std::set<int> covered;
  for (const ClueInStory& c : kClues) {
    const ClueInformation* clue = clues.clueInfoDic().Find(c.clueId);
    ASSERT_NE(clue, nullptr) << c.clueId;
    EXPECT_TRUE(StoryHas(c.phrase)) << "clue " << c.clueId << " (" << clue->name
                                    << "): the story never says \"" << c.phrase << "\"";
    covered.insert(c.clueId);
  }
  EXPECT_EQ(covered.size(), clues.clueInfoDic().size()) << "a clue of the table has no words here";
}

TEST(RealEndingStory, SpeaksOfTheTruthAsTheIslandDoesAndNamesNoOrderOfClues) {
  const std::regex digits("[0-9]+");
  for (const std::string& line : AllText()) {
    SCOPED_TRACE(line);
    // Nobody "dies" on this island: they leave, cross over, are seen off.
    EXPECT_EQ(line.find("죽"), std::string::npos);
    // The ending gathers the story itself: no clue is counted or put in order.
    for (const char* word : {"단서", "번째", "마지막으로 찾은", "처음 찾은"})
      EXPECT_EQ(line.find(word), std::string::npos) << word;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), digits);
         it != std::sregex_iterator(); ++it)
      EXPECT_EQ(it->str(), "3") << "a number other than the island's three";
  }
  for (const RealEndingStory::Panel& p : RealEndingStory::Panels()) {
    EXPECT_GE(p.lines.size(), 1u) << p.sprite;
    EXPECT_LE(p.lines.size(), 3u) << p.sprite;
  }
  // It ends with the farewell and the way home.
  const RealEndingStory::Panel& last = RealEndingStory::Panels().back();
  EXPECT_NE(last.lines.back().find("집으로"), std::string::npos);
}

TEST(RealEndingStory, EveryPanelHasItsOwnPictureInTheAtlas) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  const SpriteAtlasRegistry& atlases = g.world().atlases();
  const uint32_t atlas = atlases.AtlasId(RealEndingStory::kAtlas);
  ASSERT_NE(atlas, 0u) << "no atlas " << RealEndingStory::kAtlas;
  std::set<std::string> seen;
  for (const RealEndingStory::Panel& p : RealEndingStory::Panels()) {
    EXPECT_TRUE(atlases.Find(atlas, p.sprite)) << p.sprite;
    EXPECT_TRUE(seen.insert(p.sprite).second) << p.sprite << " twice";
  }
  // The scene shows them.
  g.Load(RealEndingScrollView::kSceneName);
  for (std::size_t i = 0; i < RealEndingStory::Panels().size(); ++i) {
    Node* picture = g.world().FindNode("Panel_" + std::to_string(i));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Find("Picture")->GetComponent<Image>()->sprite,
              atlases.Find(atlas, RealEndingStory::Panels()[i].sprite));
  }
}

// ---- every text in its box, on every screen ----

struct Screen {
  int w, h;
};
constexpr Screen kScreens[] = {{540, 960},   {720, 1280},  {1080, 1920}, {1080, 2400},
                               {1440, 3200}, {1536, 2048}, {1600, 900}};

void CollectTexts(Node& node, std::vector<Text*>& out) {
  if (!node.activeSelf()) return;
  if (Text* t = node.GetComponent<Text>(); t && t->enabled && !t->text.empty()) out.push_back(t);
  for (const auto& child : node.children()) CollectTexts(*child, out);
}

// Every text of the scene as laid out on the screen, measured as the renderer lays it out.
void ExpectEveryTextFits(GameSceneHarness& g, TextMeasure& measure) {
  UiLayout::Run(g.world());
  std::vector<Text*> texts;
  CollectTexts(g.world().sceneRoot(), texts);
  ASSERT_FALSE(texts.empty());
  for (Text* t : texts) {
    const RectTransform& rt = *t->node().GetComponent<RectTransform>();
    const int px = std::max(1, static_cast<int>(std::lround(t->fontSize * rt.scale())));
    const int boxW = static_cast<int>(rt.rect().w);
    const TextMeasure::Size s = measure.Measure(t->text, px, t->wrap ? boxW : 0);
    const int fitLines = std::max(1, static_cast<int>(rt.rect().h) / measure.LineSkip(px));
    EXPECT_LE(s.w, boxW) << t->node().name() << " \"" << t->text << "\" is too wide";
    EXPECT_LE(s.lines, fitLines) << t->node().name() << " \"" << t->text << "\" takes " << s.lines
                                 << " lines";
  }
}

void PrintTo(const Screen& s, std::ostream* os) {
  *os << s.w << "x" << s.h;
}

class EndingTextFits : public testing::TestWithParam<Screen> {};

TEST_P(EndingTextFits, EveryTextFitsItsBoxAndTheScreensArePictured) {
  const Screen screen = GetParam();
  TextMeasure measure(Resources::BuildAssetsDir() / "fonts" / "NanumGothicBold.ttf");
  ASSERT_TRUE(measure.ok());
  GameSceneHarness g(Options{.widthPx = screen.w, .heightPx = screen.h});
  ASSERT_TRUE(g.ok());
  const std::string size = std::to_string(screen.w) + "x" + std::to_string(screen.h);

  g.Load(CreditScrollView::kSceneName);
  {
    SCOPED_TRACE("credits");
    ExpectEveryTextFits(g, measure);
  }
  g.Shot("credits_" + size);
  RectTransform& strip =
      *g.world().FindNode("CreditScrollView")->GetComponent<ScrollView>()->content;
  strip.anchoredPosition.x = -(
      g.world().FindNode("CreditCard_100")->GetComponent<RectTransform>()->anchoredPosition.x - 60);
  g.Step();
  g.Shot("credits_" + size + "_keeper");

  g.Load(RealEndingScrollView::kSceneName);
  {
    SCOPED_TRACE("real ending");
    ExpectEveryTextFits(g, measure);
  }
  ScrollView& story = *g.world().FindNode("RealEndingScrollView")->GetComponent<ScrollView>();
  const RectTransform& view = *story.node().GetComponent<RectTransform>();
  const float pageH = view.rect().h / view.scale();
  const float extra = story.content->sizeDelta.y - pageH;
  ASSERT_GT(extra, 0);
  for (int page = 0;; ++page) {
    char name[64];
    std::snprintf(name, sizeof name, "realending_%s_%02d", size.c_str(), page);
    g.Shot(name);
    if (story.content->anchoredPosition.y >= extra) break;
    story.content->anchoredPosition.y =
        std::min(extra, story.content->anchoredPosition.y + pageH * 0.9f);
    g.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTextFits, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& p) {
                           return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
                         });
}  // namespace
