/*
 * Plays by queueing pointer and key events and sending one of them per step. Step runs in a fixed
 * order: count answers, drain the queue, check the target, sit out a wait, take a pending
 * screenshot, and only then decide on something new. In the game scene the decision is a drag of
 * the top card; elsewhere it is the next entry of a plan made for that screen. New input is
 * therefore planned only after the last gesture has been sent in full.
 */
#include "app/game/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardControl.h"
#include "cards/scene/DeckCard.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacter.h"
#include "run/scene/GameRun.h"
#include "run/scene/GameScene.h"

namespace {
constexpr int kSettleSteps = 6;       // after a gesture, before looking again
constexpr int kFinishSteps = 90;      // the last answer's card settles before the end
constexpr int kStuckSteps = 60 * 60;  // a minute of game time with nothing to do

const char* CardLabel(eCardType type) {
  switch (type) {
    case TYPE_CARD_PLAYING: return "card_situation";
    case TYPE_CARD_NPCDIE: return "card_islander_death";
    case TYPE_CARD_MAGICITEM: return "card_magic_item";
    case TYPE_CARD_GAMEOVER: return "card_game_over";
    case TYPE_CARD_CLUEITEM: return "card_clue";
    case TYPE_CARD_ENDING: return "card_ending";
  }
  return "card";
}
}  // namespace

// The xor gives this generator a different seed from the plain value the caller passes in.
AutoPlayer::AutoPlayer(World& world, int answers, uint64_t seed)
    : world_(world), target_(answers), random_(seed ^ 0x9E3779B97F4A7C15ull) {}

// answers() is base_ plus current_, since a run's own counter disappears with its scene. After 12
// answers in one run current_ is 12; when the node is gone base_ becomes 12 and current_ 0, and 3
// answers in the next run make 15.
void AutoPlayer::CountAnswers() {
  if (!runNode_) {  // no game scene, or its run went with the scene: bank what it counted
    base_ += current_;
    current_ = 0;
    if (world_.activeSceneName() == GameScene::kName)
      runNode_ = world_.FindNode(GameRun::kObjectName);  // once per scene
  }
  if (GameRun* run = runNode_ ? runNode_->GetComponent<GameRun>() : nullptr)
    current_ = run->answerCount();
}

void AutoPlayer::CaptureOnce(const std::string& label) {
  // insert reports true only for a label not seen before, so a repeated label asks for nothing.
  if (captured_.insert(label).second) world_.RequestCapture(label);
}

void AutoPlayer::Step() {
  if (done_) return;
  CountAnswers();
  if (!queue_.empty()) {
    // queue_ and captureAt_ are popped together and must have equal length; code that queues an
    // event has to queue a label too, even an empty one.
    const InputEvent e = queue_.front();
    queue_.pop_front();
    const std::string label = captureAt_.front();
    captureAt_.pop_front();
    if (!label.empty()) CaptureOnce(label);
    if (send) send(e);
    idleSteps_ = 0;
    // The last event reaches the world a step or two later: let the card answer before the
    // next look at the deck.
    if (queue_.empty()) waitSteps_ = std::max(waitSteps_, kSettleSteps);
    return;
  }
  // Checked only once the queue is empty, so reaching the target never cuts off a gesture before
  // its pointer-up.
  if (answers() >= target_) {
    // Minus one means the countdown has not begun. It is set to 90 once, and the ninetieth step
    // through here sets done_.
    if (finishSteps_ < 0) finishSteps_ = kFinishSteps;
    if (--finishSteps_ <= 0) done_ = true;
    return;
  }
  if (waitSteps_ > 0) {
    --waitSteps_;
    return;
  }
  // The label was set by PlayCard along with a wait, so this line is reached when that wait has
  // run out. The exchange empties it, so it is used once.
  if (!pendingCapture_.empty()) CaptureOnce(std::exchange(pendingCapture_, {}));
  const std::string& scene = world_.activeSceneName();
  if (scene == GameScene::kName)
    PlayCard();
  else
    PlayScreen();
  // Waits and queued events return before this point and are not counted. Sending an event or
  // taking an entry of a screen plan puts the count back to zero.
  if (++idleSteps_ > kStuckSteps) {
    std::fprintf(stderr, "autoplay: nothing to do in %s for a minute\n", scene.c_str());
    stuck_ = done_ = true;
  }
}

void AutoPlayer::PlayCard() {
  if (!controlNode_) controlNode_ = world_.FindNode(CardControl::kObjectName);
  CardControl* control = controlNode_ ? controlNode_->GetComponent<CardControl>() : nullptr;
  Node* card = control ? control->nowPlayingCardObj.get() : nullptr;
  DeckCard* deckCard = card ? card->GetComponent<DeckCard>() : nullptr;
  if (!deckCard || !deckCard->isCanControl) return;
  // Each card takes at least two calls: the first records it and sets a wait, a later one drags
  // it. If the same card is still on top after the drag, this test is skipped and it is dragged
  // again. lastCard_ is only compared, never dereferenced.
  if (card != lastCard_) {  // a new card: look at it a moment, as a player reads it
    lastCard_ = card;
    const bool gameOver = control->controlCardType == TYPE_CARD_GAMEOVER;
    const std::string label = gameOver ? "game_over_look" : CardLabel(control->controlCardType);
    // The first card of a kind is shot once its islander and texts are in place.
    if (!captured_.count(label)) {
      pendingCapture_ = label;
      waitSteps_ = 50;
    } else {
      waitSteps_ = gameOver ? 90 : random_.Range(12, 40);
    }
    return;
  }
  const ScreenSize& s = world_.screen();
  // The grip is scattered around the card's position by a share of the screen, so gestures differ
  // but scale with the window.
  const Vec2 from = world_.camera().WorldToScreen(card->WorldPosition(), s) +
                    Vec2{random_.Value(-0.08f, 0.08f) * s.widthPx, s.heightPx * 0.08f};
  const bool left = random_.Range(0, 2) == 0;
  // On a screen 1000 pixels wide the finger travels 300 to 420 pixels to the chosen side.
  const float dx = s.widthPx * random_.Value(0.30f, 0.42f) * (left ? -1.0f : 1.0f);
  const Vec2 to = from + Vec2{dx, s.heightPx * random_.Value(-0.03f, 0.05f)};
  // A held card is shot once, on a card with an islander on it (not a tutorial card).
  std::string label;
  const CardCharacter* figure = card->GetComponentInChildren<CardCharacter>();
  if (control->controlCardType == TYPE_CARD_PLAYING && figure && figure->character &&
      figure->character->node().activeSelf())
    label = left ? "held_left_situation" : "held_right_situation";
  // A situation card with a visible islander is held for 24 steps, others for 4. Once the side's
  // label has been captured the long hold stays and only the label is dropped.
  Drag(from, to, label.empty() ? 4 : 24, captured_.count(label) ? "" : label);
}

// Replaces the plan with the steps for one scene. A scene without a branch gets an empty plan, and
// PlayScreen then does nothing there.
void AutoPlayer::PlanScreen(const std::string& scene) {
  using K = ScreenStep::Kind;
  screen_ = scene;
  screenPlan_.clear();
  const auto wait = [this](float sec) {
    // Seconds become steps at 60 a second: 0.5 gives 30.
    screenPlan_.push_back({K::Wait, "", {}, static_cast<int>(sec * 60)});
  };
  const auto shot = [this](const std::string& label) {
    screenPlan_.push_back({K::Capture, label, {}});
  };
  const auto press = [this](const std::string& name) {
    screenPlan_.push_back({K::Press, name, {}});
  };
  const auto drag = [this](Vec2 share) { screenPlan_.push_back({K::Drag, "", share}); };
  const auto key = [this](::Key k) { screenPlan_.push_back({K::Key, "", {}, 0, k}); };
  // The title shot is only queued below and enters captured_ when it is carried out, so this is
  // true until the first title plan has reached its shot.
  const bool firstVisit = !captured_.count("title");
  if (scene == "TitleScene") {
    wait(0.8f);
    shot("title");
    if (firstVisit) {  // the collections once: open, look, scroll, close
      for (const char* button : {"CharacterBtn", "ClueBtn"}) {
        press(button);
        wait(1.0f);
        shot(std::string(button) == "CharacterBtn" ? "character_collection" : "clue_collection");
        drag({0, -0.35f});
        wait(1.0f);
        shot(std::string(button) == "CharacterBtn" ? "character_collection_scrolled"
                                                   : "clue_collection_scrolled");
        press("XBtn");
        wait(0.5f);
      }
    }
    press("StartBtn");
  } else if (scene == "ResultScene") {
    wait(3.2f);  // the fade-in, and the button
    shot("result");
    press("XBtn");  // the new islanders' pop-up, when a win opened some
    wait(0.5f);
    press("MainBtn");
  } else if (scene == "EndingScene") {
    wait(1.0f);
    shot("credits");
    for (int i = 0; i < 3; ++i) drag({-0.6f, 0});
    wait(1.5f);
    shot("credits_scrolled");
    press("HomeBtn");
  } else if (scene == "EndingScene_Real") {
    wait(1.0f);
    shot("real_ending");
    for (int i = 0; i < 4; ++i) drag({0, -0.45f});
    wait(1.5f);
    shot("real_ending_scrolled");
    key(Key::End);  // the way home waits at the end of the story
    wait(1.0f);
    shot("real_ending_end");
    press("HomeBtn");
  }
}

void AutoPlayer::PlayScreen() {
  const std::string& scene = world_.activeSceneName();
  if (scene != screen_) PlanScreen(scene);
  if (screenPlan_.empty()) return;  // the screen is leaving
  // A copy, because the entry is removed from the deque before it is used and may be put back at
  // the front.
  const ScreenStep next = screenPlan_.front();
  screenPlan_.pop_front();
  using K = ScreenStep::Kind;
  const ScreenSize& s = world_.screen();
  switch (next.kind) {
    case K::Wait: waitSteps_ = next.steps; break;
    case K::Capture: CaptureOnce(next.name); break;
    case K::Press:
      // PressButton has already set a wait of 30 steps, which spaces the retries. XBtn is not
      // retried, since the pop-up it closes may not appear.
      if (!PressButton(next.name) && next.name != "XBtn")
        screenPlan_.push_front(next);  // not there yet: try again a moment later
      break;
    case K::Key:
      queue_.push_back({InputEvent::Type::KeyDown, {}, next.key});
      captureAt_.push_back("");
      queue_.push_back({InputEvent::Type::KeyUp, {}, next.key});
      captureAt_.push_back("");
      break;
    case K::Drag: {
      // The travel is centred on this point. A share of -0.35 on a screen 1000 pixels high runs
      // from 725 to 375.
      const Vec2 middle{s.widthPx * 0.5f, s.heightPx * 0.55f};
      const Vec2 travel{next.dragShare.x * s.widthPx, next.dragShare.y * s.heightPx};
      Drag(middle - travel * 0.5f, middle + travel * 0.5f, 0, "");
      break;
    }
  }
  idleSteps_ = 0;
}

bool AutoPlayer::PressButton(const std::string& name) {
  Node* n = world_.FindNode(name);
  RectTransform* rt = n && n->ActiveInHierarchy() ? n->GetComponent<RectTransform>() : nullptr;
  // A button that is missing, inactive or still without a width cannot be aimed at, so nothing is
  // queued and the caller decides whether to retry.
  if (!rt || rt->rect().w <= 0) {
    waitSteps_ = 30;
    return false;
  }
  const UiRect& r = rt->rect();
  const Vec2 at = UiLayout::ToTopLeft({r.x + r.w / 2, r.y + r.h / 2}, world_.screen().heightPx);
  queue_.push_back({InputEvent::Type::PointerDown, at});
  captureAt_.push_back("");
  queue_.push_back({InputEvent::Type::PointerUp, at});
  captureAt_.push_back("");
  // Outlasts the two queued events: Step takes the larger of this and its settling time when the
  // queue empties.
  waitSteps_ = 30;
  return true;
}

// Only fills the queues; Step plays the gesture back one event at a time. With 10 moves and 4 hold
// steps it takes 16 steps, counting the down and the up.
void AutoPlayer::Drag(Vec2 from, Vec2 to, int holdSteps, const std::string& captureLabel) {
  const int moves = 10 + random_.Range(0, 6);
  queue_.push_back({InputEvent::Type::PointerDown, from});
  captureAt_.push_back("");
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    // Starts fast and slows towards the end: halfway through the moves the finger has covered 0.75
    // of the distance.
    const float eased = 1 - (1 - t) * (1 - t);
    queue_.push_back({InputEvent::Type::PointerMove, from + (to - from) * eased});
    captureAt_.push_back("");
  }
  for (int i = 0; i < holdSteps; ++i) {
    queue_.push_back({InputEvent::Type::PointerMove, to});
    // The label goes on the last held move, so the shot is asked for while the pointer is still
    // down. With no hold steps a label would be ignored.
    captureAt_.push_back(i == holdSteps - 1 ? captureLabel : "");
  }
  queue_.push_back({InputEvent::Type::PointerUp, to});
  captureAt_.push_back("");
}
