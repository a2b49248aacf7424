// The collections over a plain canvas of the real headless game: cards, info pop-ups,
// purchases with keys, the new-islander pop-up and the scroll, all played with taps and drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Clips.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "engine/sdl/TextMeasure.h"
#include "game/GameSceneHarness.h"
#include "persistence/UserDataManager.h"
#include "screens/CharacterCardInfoUi.h"
#include "screens/CharacterCollectCardInfoBtn.h"
#include "screens/CharacterColletCard.h"
#include "screens/CharacterColletionUi.h"
#include "screens/ClueCardInfoUI.h"
#include "screens/ClueCollectCardUI.h"
#include "screens/ClueCollectionUi.h"
#include "screens/CollectionWidgets.h"
#include "screens/InfoLooks.h"
#include "screens/NewCharacterCollectionUi.h"
#include "screens/TitleUiCanvas.h"
#include "shell/GameServices.h"
#include "support/TempDir.h"

namespace {
// The name under which Screen registers its bare scene and then loads it; both calls have to use
// the same string.
constexpr const char* kScene = "CollectionTestScene";
using Look = CharacterCollectCardInfoBtn::Look;

// A harness on a data folder of the test's own (so that a second start can read it), showing
// an empty canvas in place of the title.
struct Screen {
  // Declared before the harness, which is given its address: members are destroyed in reverse
  // order, so the log outlives the game that writes to it. Moving a Screen would leave the harness
  // pointing at the old log, so build it in place.
  EffectLog effects;
  std::unique_ptr<GameSceneHarness> h;

  // Starts the game on dir and ends with the empty canvas loaded. With seed false the profile in
  // the folder is left as it is, which is how a second start reads what the first one saved. When
  // the harness fails, no scene is loaded, so a test has to check h->ok() before it touches the
  // world.
  Screen(const std::filesystem::path& dir, int wins, bool seed, int w = 540, int hPx = 960) {
    GameSceneHarness::Options o;
    o.wins = wins;
    o.effects = &effects;
    o.widthPx = w;
    o.heightPx = hPx;
    h = std::make_unique<GameSceneHarness>(o, dir);
    if (!h->ok()) return;
    if (seed) UserDataManager::SeedProfile(services().profileStore(), wins, true);
    // The scene must be registered before Load asks for it by name. The canvas gets a stretched
    // RectTransform, so overlays opened under it have the whole screen to lay themselves out in.
    h->world().RegisterScene(kScene, [](World&, Node& root) {
      Node& canvas = root.AddChild("Canvas");
      canvas.AddComponent<Canvas>();
      canvas.AddComponent<RectTransform>().Stretch();
    });
    h->Load(kScene);
  }
  GameServices& services() { return *GameServices::getInstance(h->world()); }
  // A picture of the frame once the card pictures asked for are in.
  void Shot(const std::string& name) {
    h->host().SettleTextures();
    h->Shot(name);
  }
  UserDataManager& profile() { return services().userData(); }
  Node& canvas() { return *h->world().FindNode("Canvas"); }
  uint32_t font() { return h->host().fontId(); }

  // Opens the overlay by call, without a tap and so without a tap's click sound, and runs two
  // frames before handing it over. The reference dies with the overlay.
  CharacterColletionUi& OpenCharacters() {
    CharacterColletionUi& ui = CharacterColletionUi::Open(canvas(), font());
    h->Step(2);
    return ui;
  }
  ClueCollectionUi& OpenClues() {
    ClueCollectionUi& ui = ClueCollectionUi::Open(canvas(), font());
    h->Step(2);
    return ui;
  }
  // Islander cards and clue cards share the same naming by id, and the search covers the whole
  // world. Close one collection before looking up cards in another, or collectCard2 may be the
  // wrong one.
  Node* Card(int id) { return h->world().FindNode("collectCard" + std::to_string(id)); }
  Node* Find(const char* name) { return h->world().FindNode(name); }
  // Taps the first widget of that name; false when there is none.
  bool Tap(const char* name) { return h->TapWidget(name); }
  // Searches below the given node only, because names such as RateText and KeyCntText occur in
  // more than one place. Returns null when the node or its Text is missing.
  Text* TextOf(Node& under, const char* name) {
    Node* n = under.Find(name);
    return n ? n->GetComponent<Text>() : nullptr;
  }

  // The widget lies wholly inside the scroll view's rectangle.
  bool Visible(Node& widget) {
    // Without a scroll view nothing counts as visible. A card that touches the view's edge exactly
    // still does; one that is cut off by a pixel does not.
    Node* view = Find("CardScroll");
    if (!view) return false;
    const auto v = h->BoxOnScreen(*view), b = h->BoxOnScreen(widget);
    return b.left >= v.left && b.right <= v.right && b.top >= v.top && b.bottom <= v.bottom;
  }
  // A finger drags the grid up by dy pixels (down when negative), in the gap left of the first
  // column, over that many steps; then it lets go and the glide runs out.
  void DragGrid(float dy, int moves = 10) {
    // The stroke is centred on the middle of the view. In a view from 100 to 700 a dy of 200
    // starts at y 500 and ends at 300, in ten moves of 20 pixels; a negative dy starts above the
    // middle and goes down.
    const auto v = h->BoxOnScreen(*Find("CardScroll"));
    Vec2 at{v.left + 4, (v.top + v.bottom) / 2 + dy / 2};
    h->Send({InputEvent::Type::PointerDown, at});
    h->Step();
    // Each move gets a frame of its own, so the scroll view sees a finger travelling and not one
    // jump. More moves for the same dy make a slower finger.
    for (int i = 0; i < moves; ++i) {
      at.y -= dy / static_cast<float>(moves);
      h->Send({InputEvent::Type::PointerMove, at});
      h->Step();
    }
    h->Send({InputEvent::Type::PointerUp, at});
    h->Step();
    // The glide has to be over before a caller reads positions, otherwise a box measured now would
    // be stale at the next tap.
    h->StepSec(2);
  }
  // Drags slowly towards the card until it is in view; false when it never comes.
  bool ScrollTo(Node& card) {
    // The boxes are measured afresh on every round, because the drag and its glide have moved the
    // card. Sixty rounds bound the loop for a card that can never fit the view.
    for (int i = 0; i < 60 && !Visible(card); ++i) {
      const auto b = h->BoxOnScreen(card), v = h->BoxOnScreen(*Find("CardScroll"));
      // Half the way by the finger; the glide takes it on.
      const float off = ((b.top + b.bottom) - (v.top + v.bottom)) / 4;
      // The divisor 4 is half for the centres and half for the distance. A card from 850 to 950 in
      // a view from 100 to 700 gives (1800 - 800) / 4 = 250, and the limit of 600 * 0.4 = 240 cuts
      // that to 240. The stroke then runs from 520 to 280, so the finger stays inside the view.
      const float limit = (v.bottom - v.top) * 0.4f;
      DragGrid(std::clamp(off, -limit, limit), 20);
    }
    return Visible(card);
  }
  // Each link runs only if the one before it held: the card exists, it could be scrolled into
  // view, the tap was taken. Then two frames pass; the comma drops the result of Step and yields
  // true. True speaks for the tap only, so callers look for the pop-up themselves.
  bool TapInfo(int id) {
    Node* card = Card(id);
    return card && ScrollTo(*card) && h->TapNode(*card->Find("InfoBtn")) && (h->Step(2), true);
  }
};

struct Collections : ::testing::Test {
  // The folder is declared before the screen, so the game that works on it is torn down first.
  TempDir dir;
  std::optional<Screen> s;
  // Builds the Screen in place with a seeded profile. The keys are added to the running game
  // through the profile, before any overlay is open, so an overlay opened later finds them there.
  Screen& Start(int wins, int keys = 0) {
    s.emplace(dir.path(), wins, true);
    if (keys) s->profile().SumKeyCnt(keys);
    return *s;
  }
};

// Ids run from 2 to 101. With no win, 2 to 11 are open, which makes the ten islanders, and the
// other ninety stay locked. The clue half then expects each of its 24 cards to show the same back.
TEST_F(Collections, ANewProfileShowsTenIslandersNinetySilhouettesAndTwentyFourCardBacks) {
  Screen& t = Start(0);
  ASSERT_TRUE(t.h->ok());
  CharacterColletionUi& ui = t.OpenCharacters();
  EXPECT_EQ(ui.cardObjDic.size(), 100u);
  // Ten of the hundred cards are open and the rate must still read 0%, so it is not the plain
  // share of open cards.
  EXPECT_EQ(t.TextOf(ui.node(), "RateText")->text, "섬사람 도감 0%");
  EXPECT_EQ(t.TextOf(ui.node(), "HintText")->text, "승리하면 새로운 섬사람을 만날 수 있습니다");
  const CharacterInfoDataParser& table = *t.services().tables().characterInfoDataParser;
  int unlocked = 0;
  for (int id = 2; id <= 101; ++id) {
    SCOPED_TRACE(id);
    Node* node = t.Card(id);
    ASSERT_NE(node, nullptr);
    auto* card = node->GetComponent<CharacterColletCard>();
    const bool open = id <= 11;
    EXPECT_EQ(card->isUnlock, open);
    unlocked += card->isUnlock;
    // Comparing with the card's own sprite would also hold if both were null, which is why the
    // next line asks for a real one.
    EXPECT_EQ(node->GetComponent<Image>()->sprite, open ? card->unlockSpr : card->lockSpr);
    EXPECT_TRUE(node->GetComponent<Image>()->sprite);  // never a blank card
    EXPECT_EQ(node->Find("NameBg")->activeSelf(), open);
    EXPECT_EQ(node->Find("InfoBtn")->activeSelf(), open);
    EXPECT_EQ(node->Find("Figure")->activeSelf(), open);
    EXPECT_EQ(t.TextOf(*node, "NameText")->text,
              open ? table.GetCharacterInformation(id).name : "");
    // Find also returns hidden nodes, as the checks above rely on, so this demands that a locked
    // card has no figure built at all and not just a hidden one.
    EXPECT_EQ(node->Find("RivudiCharacterUi") != nullptr, open);
  }
  EXPECT_EQ(unlocked, 10);
  t.Shot("collect_characters_new_profile");
  // The overlay must be gone by the time TapNode returns, and ui must not be used after this.
  // Closing it also frees the card names for the clue collection below.
  t.h->TapNode(*ui.node().Find("XBtn"));
  EXPECT_EQ(t.Find(CharacterColletionUi::kNodeName), nullptr);
  // The log has not been cleared since the start, so this count covers the opening too: the
  // closing tap is the only click.
  EXPECT_EQ(t.effects.Count(Clips::click_sfx), 1);

  ClueCollectionUi& clues = t.OpenClues();
  EXPECT_EQ(clues.cardObjDic.size(), 24u);
  EXPECT_EQ(t.TextOf(clues.node(), "RateText")->text, "실마리 도감 0%");
  const SpriteHandle back = CollectionWidgets::CollectSprite(t.h->world(), "img_clue_thumb_back");
  // A missing picture would give a null handle, and null would equal null in the loop below.
  ASSERT_TRUE(back);
  for (const auto& row : t.services().tables().clueInfoDataParser->clueInfoDic()) {
    Node* node = t.Card(row.id);
    ASSERT_NE(node, nullptr) << row.id;
    EXPECT_EQ(node->Find("Picture")->GetComponent<Image>()->sprite, back) << row.id;
    EXPECT_FALSE(node->Find("InfoBtn")->activeSelf()) << row.id;
  }
  t.Shot("collect_clues_new_profile");
}

// Over the real title: the overlay takes every touch, and a purchase in it updates the
// title's key label as well as the pop-up's.
TEST_F(Collections, OverTheTitleTheOverlayTakesTheTouchesAndTheTitleKeepsCounting) {
  // One win opens islander 21 and the three keys are exactly its price, so the purchase below must
  // bring both labels to 0.
  Screen& t = Start(1, 3);
  ASSERT_TRUE(t.h->ok());
  t.h->Load(TitleUiCanvas::kSceneName);
  auto* title = t.h->world().sceneRoot().GetComponentInChildren<TitleUiCanvas>();
  ASSERT_NE(title, nullptr);
  // Taken before the overlay opens; the button stays in the tree underneath and is tapped through
  // its node later.
  Node& start = title->startBtn->node();
  ASSERT_TRUE(t.h->TapWidget("CharacterBtn"));
  t.h->Step(2);
  Node* overlay = t.Find(CharacterColletionUi::kNodeName);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->parent(), title->canvas);
  // Taps the place of the covered start button. The following second and a half gives a scene
  // change time to happen, so that staying on the title means the touch never got through.
  t.h->TapNode(start);
  t.h->StepSec(1.5f);
  EXPECT_EQ(t.h->world().activeSceneName(), TitleUiCanvas::kSceneName);
  ASSERT_TRUE(t.TapInfo(21));
  Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(t.h->TapNode(*popup->Find("BuyBtn")));
  // The pop-up changed the profile and not the title, so the title's label can only be right if it
  // follows the key count itself.
  EXPECT_EQ(title->keyCntText->text, "0");
  EXPECT_EQ(t.TextOf(*popup, "KeyCntText")->text, "0");
  t.Shot("collect_over_title");
}

TEST_F(Collections, EachOverlayOpensOnceUnderItsCanvas) {
  Screen& t = Start(1);
  ASSERT_TRUE(t.h->ok());
  CharacterColletionUi& a = t.OpenCharacters();
  // Addresses are compared, so an equal but second overlay would fail.
  EXPECT_EQ(&CharacterColletionUi::Open(t.canvas(), t.font()), &a);
  ClueCollectionUi& c = t.OpenClues();
  EXPECT_EQ(&ClueCollectionUi::Open(t.canvas(), t.font()), &c);
  // Counting the children catches an extra overlay that was built even though the first one was
  // returned.
  int overlays = 0;
  for (const auto& child : t.canvas().children()) overlays += child->name() != "Canvas";
  EXPECT_EQ(overlays, 2);
}

// An islander with special information at the price of 3 keys (islander 21, open after a win).
TEST_F(Collections, ASpecialIslanderIsBoughtWithExactlyItsPriceAndRefusedOneKeyShort) {
  struct Case {
    int keys;
    bool bought;
  };
  // The two cases sit on either side of the limit: 3 keys for a price of 3 must do, 2 must not.
  for (const Case c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(c.keys);
    // Each case gets its own folder, or the purchase of the first would already be there for the
    // second.
    TempDir folder;
    {
      // The enclosing braces end this game before the second one opens the same folder. What the
      // second finds has therefore come through the stored profile and not from memory.
      Screen t(folder.path(), 1, true);
      ASSERT_TRUE(t.h->ok());
      t.profile().SumKeyCnt(c.keys);
      const CharacterInformation& info =
          t.services().tables().characterInfoDataParser->GetCharacterInformation(21);
      // These two guard the test data: with another price in the table, the cases of 3 and 2 keys
      // would no longer test the limit.
      ASSERT_TRUE(info.isSpecial);
      ASSERT_EQ(info.keyCost, 3);
      t.OpenCharacters();
      // The pointer is kept across the purchase, so the check further down sees the same button
      // change its look while the pop-up is still open.
      auto* button = t.Card(21)->Find("InfoBtn")->GetComponent<CharacterCollectCardInfoBtn>();
      EXPECT_EQ(button->look(), Look::SpecialUnBought);
      EXPECT_EQ(button->keyCostObj->text, "3");
      ASSERT_TRUE(t.TapInfo(21));
      Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(t.TextOf(*popup, "IntroText")->text, "이 캐릭터의 정보를 보려면 열쇠가 필요합니다");
      EXPECT_TRUE(popup->Find("LockImg")->ActiveInHierarchy());
      EXPECT_EQ(t.TextOf(*popup, "KeyCntText")->text, std::to_string(c.keys));
      t.Shot(std::string("collect_info_locked_") + std::to_string(c.keys));
      // Drops the sounds made on the way to the pop-up, so the counts below belong to the purchase
      // tap.
      t.effects.Clear();
      ASSERT_TRUE(t.h->TapNode(*popup->Find("BuyBtn")));
      // A refusal must leave both keys where they are; there is no part payment.
      EXPECT_EQ(t.profile().keyCnt, c.bought ? 0 : 2);
      EXPECT_EQ(t.effects.Count(Clips::keyunlock_sfx), c.bought ? 1 : 0);
      EXPECT_EQ(t.effects.Count(Clips::keylock_sfx), c.bought ? 0 : 1);
      Node* shortText = popup->Find("KeyShortText");
      EXPECT_EQ(shortText->ActiveInHierarchy(), !c.bought);
      // The message names what is lacking, 3 - 2 = 1, and not the price.
      if (!c.bought) {
        EXPECT_EQ(shortText->GetComponent<Text>()->text, "열쇠가 부족합니다 (1개 필요)");
      }
      EXPECT_EQ(popup->Find("BuyBtn")->ActiveInHierarchy(), !c.bought);
      EXPECT_EQ(popup->Find("LockImg")->ActiveInHierarchy(), !c.bought);
      EXPECT_EQ(t.TextOf(*popup, "IntroText")->text,
                c.bought ? info.introduceStr : "이 캐릭터의 정보를 보려면 열쇠가 필요합니다");
      EXPECT_EQ(t.TextOf(*popup, "KeyCntText")->text, c.bought ? "0" : "2");
      EXPECT_EQ(t.TextOf(*popup, "NameText")->color, InfoLooks::Gold());
      // The card behind the pop-up changes with the purchase.
      EXPECT_EQ(button->look(), c.bought ? Look::SpecialBought : Look::SpecialUnBought);
      t.Shot(std::string("collect_info_after_buy_") + std::to_string(c.keys));
    }
    // What the next start of the program finds.
    Screen again(folder.path(), 1, false);
    ASSERT_TRUE(again.h->ok());
    EXPECT_EQ(again.profile().keyCnt, c.bought ? 0 : 2);
    // The purchase is stored apart from the key count, so both are checked: keys gone without the
    // information, or the reverse, would fail here.
    EXPECT_EQ(again.profile().IsSpecialInfoBought(UserDataManager::SpecialInfoKind::Character, 21),
              c.bought);
    again.OpenCharacters();
    auto* button = again.Card(21)->Find("InfoBtn")->GetComponent<CharacterCollectCardInfoBtn>();
    EXPECT_EQ(button->look(), c.bought ? Look::SpecialBought : Look::SpecialUnBought);
    ASSERT_TRUE(again.ScrollTo(*again.Card(21)));
    again.Shot(std::string("collect_characters_reopened_") + std::to_string(c.keys));
    // The pop-up is built anew in this second game and has to work out from the loaded profile
    // whether to offer the purchase.
    ASSERT_TRUE(again.TapInfo(21));
    Node* popup = again.Find(CharacterCardInfoUi::kNodeName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Find("BuyBtn")->ActiveInHierarchy(), !c.bought);
  }
}

// Clue 2 carries special information at 3 keys; it has been found.
TEST_F(Collections, ASpecialClueIsBoughtOrRefusedWithTheSameMessage) {
  struct Case {
    int keys;
    bool bought;
    const char* message;
  };
  // With 1 key the message must ask for 3 - 1 = 2 more.
  for (const Case c : {Case{3, true, ""}, Case{1, false, "열쇠가 부족합니다 (2개 필요)"}}) {
    SCOPED_TRACE(c.keys);
    TempDir folder;
    Screen t(folder.path(), 1, true);
    ASSERT_TRUE(t.h->ok());
    t.profile().SumKeyCnt(c.keys);
    // The clue is marked as found before the collection opens, so the rate, the picture and the
    // info button are all there from the first frame.
    t.profile().ChangeClueUnlockData(2, true, true);
    ClueCollectionUi& ui = t.OpenClues();
    EXPECT_EQ(t.TextOf(ui.node(), "RateText")->text, "실마리 도감 4%");  // 1 of 24
    const ClueInformation& info = *t.services().tables().clueInfoDataParser->clueInfoDic().Find(2);
    ASSERT_TRUE(info.isSpecial);
    ASSERT_EQ(info.keyCost, 3);
    Node* card = t.Card(2);
    const SpriteHandle picture = CollectionWidgets::CollectSprite(t.h->world(), "img_clue_thumb_2");
    // Guards the comparison below, where two null handles would count as equal.
    ASSERT_TRUE(picture);
    EXPECT_EQ(card->Find("Picture")->GetComponent<Image>()->sprite, picture);
    EXPECT_EQ(t.TextOf(*card, "NameText")->text, info.name);
    ASSERT_TRUE(t.TapInfo(2));
    Node* popup = t.Find(ClueCardInfoUI::kNodeName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(t.TextOf(*popup, "IntroText")->text, "이 실마리의 정보를 보려면 열쇠가 필요합니다");
    t.effects.Clear();
    ASSERT_TRUE(t.h->TapNode(*popup->Find("BuyBtn")));
    EXPECT_EQ(t.profile().keyCnt, c.bought ? 0 : c.keys);
    // Asks the store under the clue's own key and not the profile object, so a purchase that was
    // kept only in memory would fail without a second start.
    EXPECT_EQ(t.services().profileStore().GetInt(UserDataManager::ClueSpecialInfoKey(2)),
              c.bought ? 1 : 0);
    EXPECT_EQ(t.effects.Count(Clips::keylock_sfx), c.bought ? 0 : 1);
    // A bought clue sounds the ordinary click, where a bought islander sounds keyunlock_sfx. The
    // refusal sound is the same for both.
    EXPECT_EQ(t.effects.Count(Clips::click_sfx), c.bought ? 1 : 0);
    EXPECT_EQ(popup->Find("KeyShortText")->ActiveInHierarchy(), !c.bought);
    if (!c.bought) {
      EXPECT_EQ(t.TextOf(*popup, "KeyShortText")->text, c.message);
    }
    EXPECT_EQ(t.TextOf(*popup, "IntroText")->text,
              c.bought ? info.introduce : "이 실마리의 정보를 보려면 열쇠가 필요합니다");
    EXPECT_EQ(card->Find("InfoBtn")->GetComponent<CharacterCollectCardInfoBtn>()->look(),
              c.bought ? Look::SpecialBought : Look::SpecialUnBought);
    t.Shot(std::string("collect_clue_info_") + (c.bought ? "bought" : "short"));
  }
}

TEST_F(Collections, ASecondPopUpOfABoughtEntryChargesNothing) {
  // Seven keys pay for the price of 3 twice over, so a second charge would go through and show as
  // 1 key left where 4 are expected.
  Screen& t = Start(1, 7);
  ASSERT_TRUE(t.h->ok());
  t.OpenCharacters();
  ASSERT_TRUE(t.TapInfo(21));
  ASSERT_TRUE(t.Tap("BuyBtn"));
  EXPECT_EQ(t.profile().keyCnt, 4);
  // The pop-up's close button has a name of its own; XBtn would close the whole collection.
  ASSERT_TRUE(t.h->TapWidget("InfoXBtn"));
  EXPECT_EQ(t.Find(CharacterCardInfoUi::kNodeName), nullptr);
  ASSERT_TRUE(t.TapInfo(21));
  Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
  ASSERT_NE(popup, nullptr);
  // Find returns the hidden button, so it is the state in the whole tree that has to be asked.
  EXPECT_FALSE(popup->Find("BuyBtn")->ActiveInHierarchy());
  t.effects.Clear();
  t.h->TapNode(*popup->Find("BuyBtn"));  // where it stood: nothing there takes the tap
  EXPECT_EQ(t.profile().keyCnt, 4);
  EXPECT_EQ(t.effects.Count(Clips::keyunlock_sfx), 0);
  // The key count in the pop-up follows changes made elsewhere.
  t.profile().SumKeyCnt(1250);
  // 4 + 1250 = 1254, shown with a thousands comma. No frame runs in between, so the label must
  // change within the call itself.
  EXPECT_EQ(t.TextOf(*popup, "KeyCntText")->text, "1,254");
}

// A purchase goes by the profile at the tap, not by what the pop-up found when it opened.
TEST_F(Collections, APurchaseReadsTheProfileAtTheTap) {
  // keysAtOpen is what the pop-up finds, keysAdded comes in while it is open, and keysAfter is the
  // count expected once the button has been tapped.
  struct Case {
    const char* name;
    int keysAtOpen, keysAdded;
    bool boughtMeanwhile;
    int keysAfter;
  };
  // In the first case the pop-up opens with 0 keys, 3 come in, and the tap must buy and leave 0.
  // In the second the entry becomes bought behind the open pop-up, and the tap must leave all 5
  // keys alone.
  for (const Case c :
       {Case{"keys came in", 0, 3, false, 0}, Case{"bought meanwhile", 5, 0, true, 5}}) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    Screen t(folder.path(), 1, true);
    ASSERT_TRUE(t.h->ok());
    t.profile().SumKeyCnt(c.keysAtOpen);
    t.OpenCharacters();
    ASSERT_TRUE(t.TapInfo(21));
    if (c.keysAdded) t.profile().SumKeyCnt(c.keysAdded);
    if (c.boughtMeanwhile) t.profile().ChangeCharacterSpecialInfoUnlockData(21, true, true);
    t.effects.Clear();
    // In the second case too the button must still take a tap, since the pop-up was opened before
    // the entry was bought.
    ASSERT_TRUE(t.Tap("BuyBtn"));
    EXPECT_EQ(t.profile().keyCnt, c.keysAfter);
    // Neither case is a refusal, and both end with the information bought, whichever way it came
    // about.
    EXPECT_EQ(t.effects.Count(Clips::keylock_sfx), 0);
    EXPECT_TRUE(t.profile().IsSpecialInfoBought(UserDataManager::SpecialInfoKind::Character, 21));
  }
}

// End and Home move the grid while nothing covers it; an info pop-up over it takes them away.
TEST_F(Collections, TheKeysScrollTheGridUnlessAPopUpCoversIt) {
  Screen& t = Start(9);
  ASSERT_TRUE(t.h->ok());
  CharacterColletionUi& ui = t.OpenCharacters();
  ASSERT_TRUE(t.TapInfo(2));
  t.h->Key(Key::End);
  t.h->StepSec(1);
  // 0 is the top of the grid and 1 its end. The second that has passed gives a scroll time to
  // show, so 0 means the key was not taken.
  EXPECT_FLOAT_EQ(ui.scrollView->NormalizedPosition(), 0.0f);
  // The same key is pressed again with the pop-up gone; this shows that it was the pop-up that
  // held it back.
  ASSERT_TRUE(t.h->TapWidget("InfoXBtn"));
  t.h->Key(Key::End);
  t.h->StepSec(1);
  EXPECT_FLOAT_EQ(ui.scrollView->NormalizedPosition(), 1.0f);
  EXPECT_TRUE(t.Visible(*t.Card(101)));
  t.h->Key(Key::Home);
  t.h->StepSec(1);
  EXPECT_FLOAT_EQ(ui.scrollView->NormalizedPosition(), 0.0f);
}

// The way to more keys shows only where the screen offers one.
TEST_F(Collections, TheVideoButtonShowsWhenTheScreenOffersMoreKeys) {
  Screen& t = Start(1);
  ASSERT_TRUE(t.h->ok());
  CharacterColletionUi& ui = t.OpenCharacters();
  ASSERT_TRUE(t.TapInfo(4));  // special, not bought
  // No handler for more keys has been set on the collection yet.
  EXPECT_FALSE(t.Find("VideoBtn")->ActiveInHierarchy());
  ASSERT_TRUE(t.h->TapWidget("InfoXBtn"));
  int asked = 0;
  // Set between two pop-ups: the one above was opened without a handler, and the next is opened
  // with it.
  ui.onWantKeys = [&asked] { ++asked; };
  ASSERT_TRUE(t.TapInfo(4));
  ASSERT_TRUE(t.Find("VideoBtn")->ActiveInHierarchy());
  t.effects.Clear();
  ASSERT_TRUE(t.h->TapWidget("VideoBtn"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(t.effects.Count(Clips::click_sfx), 1);
  ASSERT_TRUE(t.h->TapWidget("InfoXBtn"));
  // Islander 2 shows that the handler alone is not enough: the button also needs something to buy.
  ASSERT_TRUE(t.TapInfo(2));  // ordinary: nothing to buy, no way to keys either
  EXPECT_FALSE(t.Find("VideoBtn")->ActiveInHierarchy());
}

TEST_F(Collections, OnlyOneInfoPopUpAtATime) {
  Screen& t = Start(1);
  ASSERT_TRUE(t.h->ok());
  CharacterColletionUi& ui = t.OpenCharacters();
  ASSERT_TRUE(t.TapInfo(2));
  // The pop-up covers the grid: a tap where another card's button lies opens nothing.
  t.h->TapNode(*t.Card(3)->Find("InfoBtn"));
  t.h->Step(2);
  int popups = 0;
  for (const auto& child : ui.node().children())
    popups += child->name() == CharacterCardInfoUi::kNodeName;
  EXPECT_EQ(popups, 1);
  // Calls the opening method directly, past the cover that stops touches. The method itself must
  // refuse while a pop-up is open.
  ui.OnCharacterCardInfoKeyBtn(
      t.services().tables().characterInfoDataParser->GetCharacterInformation(4));
  t.h->Step(2);
  popups = 0;
  for (const auto& child : ui.node().children())
    popups += child->name() == CharacterCardInfoUi::kNodeName;
  EXPECT_EQ(popups, 1);
  // The count alone would also hold if the new pop-up had replaced the old one; the id shows that
  // the first one stayed.
  EXPECT_EQ(ui.infoPopup()->GetComponent<CharacterCardInfoUi>()->castCharInfo->id, 2);
}

// Whatever takes the overlay away with its pop-up open, the pop-up stops following the keys.
TEST_F(Collections, AnOverlayGoneWithItsPopUpLeavesNoKeyListener) {
  // Both ways out are tried on a fresh game each: loading another scene, and destroying the
  // overlay's node by itself.
  for (const bool bySceneChange : {false, true}) {
    SCOPED_TRACE(bySceneChange);
    TempDir folder;
    Screen t(folder.path(), 1, true);
    ASSERT_TRUE(t.h->ok());
    CharacterColletionUi& ui = t.OpenCharacters();
    ASSERT_TRUE(t.TapInfo(4));
    auto* popup = t.Find(CharacterCardInfoUi::kNodeName)->GetComponent<CharacterCardInfoUi>();
    EXPECT_TRUE(popup->followsKeyCnt());
    // Exactly one, so on this bare canvas only the pop-up follows the keys and the empty list
    // below is a full check.
    EXPECT_EQ(t.profile().keyCntListeners.size(), 1u);
    if (bySceneChange) {
      t.h->Load("Splash");
    } else {
      // Destroying the overlay takes its pop-up along, and the frame after it lets that finish.
      // Neither ui nor popup may be used from here on.
      t.h->world().Destroy(ui.node());
      t.h->Step();
    }
    EXPECT_EQ(t.Find(CharacterColletionUi::kNodeName), nullptr);
    EXPECT_TRUE(t.profile().keyCntListeners.empty());
    t.profile().SumKeyCnt(2);  // would reach a freed pop-up (the sanitizer build sees it)
    EXPECT_EQ(t.profile().keyCnt, 2);
  }
}

TEST_F(Collections, ABackslashNInAnIntroductionIsALineBreak) {
  Screen& t = Start(1);
  ASSERT_TRUE(t.h->ok());
  // Islander 5 is ordinary and open: its introduction shows at once.
  auto record = t.services().tables().characterInfoDataParser->GetCharacterInfoDic().FindShared(5);
  // A special islander that is not bought would show the request for keys in place of its
  // introduction.
  ASSERT_FALSE(record->isSpecial);
  // Writes into the table's own shared record, and does so before the collection opens. In the
  // source the doubled backslash puts a real backslash and an n into the string, not a line break.
  record->introduceStr = "첫째 줄\\n둘째 줄\\n셋째 줄";
  t.OpenCharacters();
  ASSERT_TRUE(t.TapInfo(5));
  Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(t.TextOf(*popup, "IntroText")->text, "첫째 줄\n둘째 줄\n셋째 줄");
  t.Shot("collect_info_line_breaks");
}

TEST_F(Collections, TheNewIslanderPopUpShowsExactlyTheIslandersItIsGiven) {
  Screen& t = Start(2);
  ASSERT_TRUE(t.h->ok());
  std::vector<int> ids;
  // Ids 12 to 21, both included, make the ten islanders named in the title text below.
  for (int id = 12; id <= 21; ++id) ids.push_back(id);
  NewCharacterCollectionUi& ui = NewCharacterCollectionUi::Open(t.canvas(), t.font(), ids);
  t.h->Step(2);
  // A second Open returns the pop-up that is there and ignores the new list; the comparison of ids
  // below would show a 30 that had slipped in.
  EXPECT_EQ(&NewCharacterCollectionUi::Open(t.canvas(), t.font(), {30}), &ui);
  std::vector<int> shown;
  for (const auto& child : ui.scrollContentObj->node().children()) {
    auto* card = child->GetComponent<CharacterColletCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isUnlock);
    EXPECT_TRUE(card->isNewCharacterLayer);
    EXPECT_EQ(child->name(), "collectCard" + std::to_string(card->castCharInfo->id));
    shown.push_back(card->castCharInfo->id);
  }
  // Compares the order as well as the ids, since both lists were filled front to back.
  EXPECT_EQ(shown, ids);
  EXPECT_EQ(t.TextOf(ui.node(), "RateText")->text, "새로운 섬사람 10명");
  t.Shot("collect_new_islanders");
  // Its cards open their pop-ups inside it.
  ASSERT_TRUE(t.TapInfo(12));
  Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
  ASSERT_NE(popup, nullptr);
  // The info pop-up hangs under this pop-up and not under the canvas, so it belongs to the window
  // it was opened from.
  EXPECT_EQ(popup->parent(), &ui.node());
  ASSERT_TRUE(t.h->TapWidget("InfoXBtn"));
  ASSERT_TRUE(t.h->TapWidget("XBtn"));
  EXPECT_EQ(t.Find(NewCharacterCollectionUi::kNodeName), nullptr);
}

TEST_F(Collections, DraggingTheGridReachesTheLastCard) {
  Screen& t = Start(9);  // every islander open
  ASSERT_TRUE(t.h->ok());
  CharacterColletionUi& ui = t.OpenCharacters();
  Node& last = *t.Card(101);
  EXPECT_FALSE(t.Visible(last));
  int drags = 0;
  // The limit of 60 ends the loop if the grid gets stuck; the checks after it then report the
  // failure.
  while (ui.scrollView->NormalizedPosition() < 1 && drags < 60) {
    t.DragGrid(t.h->world().screen().heightPx * 0.3f);
    ++drags;
  }
  EXPECT_FLOAT_EQ(ui.scrollView->NormalizedPosition(), 1.0f);
  EXPECT_TRUE(t.Visible(last));
  t.Shot("collect_characters_end");
  // Taps the node directly, without the scrolling that TapInfo does, so the card must be reachable
  // exactly where the drags left it.
  ASSERT_TRUE(t.h->TapNode(*last.Find("InfoBtn")));
  t.h->Step(2);
  Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetComponent<CharacterCardInfoUi>()->castCharInfo->id, 101);
}

// Every text shown under the node fits its rectangle, measured with the game's font at the
// size the screen draws it; failures name the text.
void ExpectTextsFit(GameSceneHarness& h, Node& under, TextMeasure& measure) {
  // Lays the interface out first, since the rectangles and scales read below must match the
  // present texts and screen size.
  UiLayout::Run(h.world());
  std::vector<Node*> stack{&under};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    // A hidden node is dropped before its children are pushed, so nothing below it is measured.
    if (!n->ActiveInHierarchy()) continue;
    for (const auto& child : n->children()) stack.push_back(child.get());
    const Text* text = n->GetComponent<Text>();
    const RectTransform* rt = n->GetComponent<RectTransform>();
    // This comes after the children were pushed: a plain container has no text of its own but may
    // hold nodes that do.
    if (!text || !rt || text->text.empty()) continue;
    // The font size is scaled and rounded to whole pixels, at least 1. A size of 30 at scale 1.5
    // is measured at 45.
    const int px = std::max(1, static_cast<int>(std::lround(text->fontSize * rt->scale())));
    const int boxW = static_cast<int>(rt->rect().w), boxH = static_cast<int>(rt->rect().h);
    // Wrapped text is measured at the width of its box, so it can only grow in lines. With 0 there
    // is no wrapping, and a long line shows as too wide.
    const TextMeasure::Size size = measure.Measure(text->text, px, text->wrap ? boxW : 0);
    EXPECT_LE(size.w, boxW) << n->name() << ": " << text->text;
    // The box height was cut to whole pixels, a loss of less than one, so the extra pixel keeps an
    // exact fit from failing.
    EXPECT_LE(size.lines * measure.LineSkip(px), boxH + 1) << n->name() << ": " << text->text;
  }
}

// Checks the position only: a hidden widget passes if its box lies on the screen. Touching the
// edge is allowed.
void ExpectOnScreen(GameSceneHarness& h, Node& widget) {
  const auto b = h.BoxOnScreen(widget);
  const auto& screen = h.world().screen();
  EXPECT_GE(b.left, 0) << widget.name();
  EXPECT_GE(b.top, 0) << widget.name();
  EXPECT_LE(b.right, screen.widthPx) << widget.name();
  EXPECT_LE(b.bottom, screen.heightPx) << widget.name();
}

// The screens at the phone, tablet and window sizes the game supports: pictures for a look,
// and every line inside its box, every button on the screen.
TEST(CollectionsOnScreens, EveryTextFitsAndEveryButtonShowsAtEverySize) {
  TextMeasure measure(Resources::GameFont());
  ASSERT_TRUE(measure.ok());
  struct Size {
    int w, h;
  };
  // Five upright sizes of different proportions and one wide window. Each gets its own folder and
  // game, so nothing bought or found carries over.
  for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{1080, 2400}, Size{1440, 3200},
                          Size{1536, 2048}, Size{1600, 900}}) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    SCOPED_TRACE(tag);
    TempDir folder;
    // Nine wins open every islander, so all hundred names are on their cards and get measured.
    Screen t(folder.path(), 9, true, size.w, size.h);
    ASSERT_TRUE(t.h->ok());
    t.profile().ChangeClueUnlockData(2, true, true);
    t.profile().ChangeClueUnlockData(3, true, true);
    // Enough keys for the count to need its comma, which makes the label longer.
    t.profile().SumKeyCnt(1234);

    CharacterColletionUi& characters = t.OpenCharacters();
    // Has to be set before the pop-up opens below, since that is when the offer is looked up.
    characters.onWantKeys = [] {};  // the video button shows too
    ExpectTextsFit(*t.h, characters.node(), measure);
    ExpectOnScreen(*t.h, *characters.node().Find("XBtn"));
    ExpectOnScreen(*t.h, *characters.node().Find("RateText"));
    t.Shot("collect_characters_" + tag);
    // Opened and closed by call: this test is about the looks (taps are tested above, and the
    // harness's touches miss in a window with bars).
    const ParseDataManager& tables = t.services().tables();
    characters.OnCharacterCardInfoKeyBtn(
        tables.characterInfoDataParser->GetCharacterInformation(11));
    t.h->Step(2);
    Node* popup = t.Find(CharacterCardInfoUi::kNodeName);
    ASSERT_NE(popup, nullptr);
    ExpectTextsFit(*t.h, *popup, measure);
    // Islander 11 has not been bought in this fresh profile. Find also returns hidden nodes, so
    // this loop is about where the widgets lie.
    for (const char* name : {"InfoXBtn", "BuyBtn", "VideoBtn", "KeyCntText"})
      ExpectOnScreen(*t.h, *popup->Find(name));
    EXPECT_EQ(t.TextOf(*popup, "KeyCntText")->text, "1,234");
    t.Shot("collect_info_" + tag);
    // Closes the collection together with its open pop-up, so that the searches by name below meet
    // only the clue screens. characters is gone after the next frames.
    characters.OnXBtn();
    t.h->Step(2);

    ClueCollectionUi& clues = t.OpenClues();
    ExpectTextsFit(*t.h, clues.node(), measure);
    t.Shot("collect_clues_" + tag);
    // Clue 3 is one of the two marked as found above.
    clues.OnClueCardInfoKeyBtn(*tables.clueInfoDataParser->clueInfoDic().Find(3));
    t.h->Step(2);
    Node* cluePopup = t.Find(ClueCardInfoUI::kNodeName);
    ASSERT_NE(cluePopup, nullptr);
    ExpectTextsFit(*t.h, *cluePopup, measure);
    t.Shot("collect_clue_info_" + tag);
    clues.OnXBtn();
    t.h->Step(2);

    std::vector<int> ids;
    for (int id = 12; id <= 21; ++id) ids.push_back(id);
    // Opened last, with the other overlays closed, so the texts and the close button measured here
    // belong to this pop-up.
    NewCharacterCollectionUi& fresh = NewCharacterCollectionUi::Open(t.canvas(), t.font(), ids);
    t.h->Step(2);
    ExpectTextsFit(*t.h, fresh.node(), measure);
    ExpectOnScreen(*t.h, *fresh.node().Find("XBtn"));
    t.Shot("collect_new_islanders_" + tag);
  }
}
}  // namespace
