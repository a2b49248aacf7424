/*
 * Builds the node tree of the game scene and connects its components through plain pointers. Build
 * makes the director, run and HUD nodes first, then the deck, then the canvas widgets, because the
 * HUD and the run's ports point at widgets that must exist by then. The run's session is created
 * near the end, and what depends on it, the HUD's character manager and the card context, is
 * filled in after that. Nothing starts the run here: the HUD's own set-up waits in a callback that
 * fires from the run's Start.
 */
#include "run/scene/GameScene.h"

#include "cards/scene/CardControl.h"
#include "cards/scene/CardDeck.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/CardSpeechPanel.h"
#include "cards/scene/CardTouchController.h"
#include "cards/scene/CharacterNameText.h"
#include "cards/scene/NpcDieCard.h"
#include "cards/scene/QuestionText.h"
#include "common/Check.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/scene/GameDirector.h"
#include "run/scene/GameRun.h"
#include "run/scene/GameSceneLayout.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"
#include "shell/TranslateManager.h"
#include "shell/UiVisibleCon.h"
#include "shell/hud/GameHud.h"
#include "shell/hud/UIManager.h"

namespace L = GameSceneLayout;

namespace {
// Hands Build the two deck components it still has to connect; the nodes they were added to hold
// them, not this struct.
struct Deck {
  CardDeck* deck;
  CardControl* control;
};

// Leaves the control half connected: Build adds its overlay once the canvas exists and its card
// context once the run has a session.
Deck BuildDeck(World& w, Node& root) {
  Node& deckNode = root.AddChild("CardDeck");
  deckNode.localPosition = L::kDeckPosition;
  CardDeck& deck = deckNode.AddComponent<CardDeck>();
  Node& controlNode = deckNode.AddChild(CardControl::kObjectName);
  // The finger moves the card before the overlay follows it, in the same step.
  controlNode.AddComponent<CardTouchController>();
  CardControl& control = controlNode.AddComponent<CardControl>();
  deck.cardControl = &control;

  Node& back = deckNode.AddChild(CardDeck::kBackOfCardName);
  deck.backOfCardObj = &back;
  back.localPosition = L::kStackOffset;
  SpriteRenderer& stack = back.AddComponent<SpriteRenderer>();
  stack.sprite = w.atlases().Find(w.atlases().AtlasId("cards_frame"), CardLook::kStackSprite);
  stack.SetSortingLayer(CardLook::kSortingLayer);
  stack.sortingOrder = CardLook::kStackOrder;
  return {&deck, &control};
}
}  // namespace

namespace GameScene {
void Build(World& w, Node& root, uint32_t fontId) {
  // Defined before BuildDeck, which puts the stack's renderer on the card layer by name.
  SortingLayers::Define({"Default", CardLook::kSortingLayer});
  w.camera().orthographicSize = L::kCameraSize;
  w.camera().position = {0, 0};
  w.camera().background = L::kBackground;

  Node& directorNode = root.AddChild(GameDirector::kObjectName);
  GameDirector& director = directorNode.AddComponent<GameDirector>();  // fits the camera
  Node& runNode = directorNode.AddChild(GameRun::kObjectName);
  GameRun& run = runNode.AddComponent<GameRun>();
  Node& uiNode = directorNode.AddChild("UIManager");
  // Both nodes are handed over while the HUD node is still empty; BuildGameHud fills it further
  // down.
  director.progressManagerObj = &runNode;
  director.uiManagerObj = &uiNode;

  const Deck deck = BuildDeck(w, root);

  // The canvas: the overlay that follows the card, the lines above and below it.
  Node& canvas = root.AddChild("GameCanvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& overlay = canvas.AddChild("CardDeckUi");
  overlay.AddComponent<RectTransform>().sizeDelta = L::kCardOverlaySize;
  deck.control->cardDeckUiObj = &overlay;
  Text& speech = AddTextWidget(overlay, CardSpeechPanel::kLabelName, {}, CardLook::kAnswerTextSize,
                               CardLook::kAnswerFontSize, fontId, CardLook::kAnswerTextColor);
  // The speech label starts switched off; the cards get a pointer to it through the card context
  // below.
  speech.enabled = false;

  Text& question = AddTextWidget(canvas, "QuestionText", L::kQuestionPos, L::kQuestionSize,
                                 L::kQuestionFontSize, fontId, L::kQuestionColor);
  RectTransform& questionRect = *question.node().GetComponent<RectTransform>();
  // With both anchors on the top edge, the position's y of -400 counts down from the top of the
  // canvas, so the gap to the stat row stays the same on taller screens.
  questionRect.anchorMin = questionRect.anchorMax = {0.5f, 1};
  QuestionText& questionText = question.node().AddComponent<QuestionText>();
  // The deck lies in world units and the canvas in its own, 100 to one world unit. The card's
  // bottom edge is -0.25 * 100 - 980 / 2 = -515; the name's centre then falls at -515 - 47 - 80 /
  // 2 = -602, which leaves its top edge 47 units under the card. A change to the deck position or
  // overlay size moves the name along.
  const float cardBottom = L::kDeckPosition.y * 100 - L::kCardOverlaySize.y / 2;
  Text& name = AddTextWidget(canvas, "CharacterNameText",
                             {0, cardBottom - L::kNameBelowCard - L::kNameSize.y / 2}, L::kNameSize,
                             L::kNameFontSize, fontId, L::kNameColor);
  CharacterNameText& nameText = name.node().AddComponent<CharacterNameText>();
  Text& dieText = AddTextWidget(canvas, NpcDieCard::kTextUiName, {}, L::kNpcDieTextSize,
                                L::kNpcDieFontSize, fontId, L::kNpcDieTextColor);
  dieText.node().AddComponent<UiVisibleCon>().Hide();

  GameHudRefs refs;
  refs.canvas = &canvas;
  refs.cardDeckUiObj = &overlay;
  refs.questionTextUiObj = &question.node();
  refs.charcterNameUiObj = &name.node();
  GameServices& services = *GameServices::getInstance(w);
  refs.playerData = &services.playerData();
  refs.fontId = fontId;
  UIManager& ui = BuildGameHud(w, uiNode, refs);
  // The captured director sits on the parent of the HUD's node, so both belong to one tree.
  ui.onChangeResultScene = [&director] { director.ChangeResultScene(); };

  RunPorts ports;
  ports.cardControl = deck.control;
  ports.cardDeck = deck.deck;
  ports.questionText = &questionText;
  ports.characterNameText = &nameText;
  ports.hud = &ui;
  SoundManager* sound = SoundManager::existing(w);
  LI_CHECK(sound, "the host makes the sound player before any scene");
  ports.sound = sound;
  ui.sound = sound;
  ports.director = &director;
  // Must come before the uses of run.session() below, which is null until Create has made the
  // session.
  run.Create({services.tables(), services.userData(), services.playerData(), services.playingData(),
              services.random()},
             ports);
  ui.castCharacterMng = &run.session()->characterMng;

  // A reference to the control's own context, so these assignments reach the control directly; a
  // copy here would leave it empty.
  CardContext& cards = deck.control->cardContext;
  cards.run = run.session();
  cards.sound = sound;
  cards.random = &services.random();
  cards.assets = &services.assets();
  cards.translate = TranslateManager::getInstance(w);
  cards.speechLabel = &speech;
  cards.npcDieTextUi = &dieText.node();
  // InitHud needs the loaded run, so it is deferred: GameRun::Start calls this after InitData and
  // before InitProgress.
  run.onDataLoaded = [&ui] { ui.InitHud(); };
}
}  // namespace GameScene
