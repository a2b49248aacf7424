// What the collection overlays share: the full-screen frame over the screen that opens them
// (a header with the title and the rate, a hint, a close button "XBtn", a vertical scroll view
// of cards), the cards by id, and the one info pop-up that may be open over the grid.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class CharacterColletCard;
class CharacterInformation;
class GameServices;
class RectTransform;
class ScrollView;
class SoundManager;
class Text;

class CollectionScreen : public Component {
 public:
  uint32_t fontId = 1;
  RectTransform* scrollContentObj = nullptr;
  ScrollView* scrollView = nullptr;
  Text* rateLabel = nullptr;
  Text* hintLabel = nullptr;
  std::map<int, Node*> cardObjDic;
  // Set: the info pop-ups opened from here offer a way to more keys ("VideoBtn").
  std::function<void()> onWantKeys;

  // Plays the click and destroys the overlay (its cards and pop-up with it).
  void OnXBtn();
  // Escape or Back closes the info pop-up, else the overlay. Only the cards in and near the
  // view are active: a grid of a hundred figures would cost every frame of a scroll otherwise.
  void Update(float dtSec) override;
  // The info pop-up open over the grid, if any.
  Node* infoPopup() const { return infoPopup_.get(); }

 protected:
  // The overlay of that name open under canvas (not on its way out), if any.
  template <typename Screen>
  static Screen* FindOpen(Node& canvas, const char* name) {
    for (const auto& child : canvas.children())
      if (child->name() == name && !child->pendingDestroy())
        if (Screen* open = child->GetComponent<Screen>()) return open;
    return nullptr;
  }
  // The overlay under canvas named name, made once: the one open there already is returned.
  template <typename Screen>
  static Screen& OpenOnce(Node& canvas, const char* name, uint32_t fontId) {
    if (Screen* open = FindOpen<Screen>(canvas, name)) return *open;
    Node& node = canvas.AddChild(name);
    Screen& screen = node.template AddComponent<Screen>();
    screen.fontId = fontId;
    static_cast<CollectionScreen&>(screen).BuildFrame();
    return screen;
  }

  // The full-screen frame of a collection: ground, grid, header with title and close button.
  virtual void BuildFrame();
  // A card node under the content, named "collectCard<id>", remembered by id and in order.
  Node& AddCardNode(int id);
  // Lays the cards out in rows and asks for a frame.
  void LayoutCards(Vec2 cell, int columns, float rowGap);
  // The pop-up opened over the grid (a node named name with the pop-up component), or null
  // while one is open.
  template <typename Popup>
  Popup* BeginInfoPopup(const char* name) {
    if (infoPopup_) return nullptr;
    Node& node = this->node().AddChild(name);
    node.localPosition = {0, 0, 1};
    infoPopup_ = &node;
    Popup& popup = node.template AddComponent<Popup>();
    popup.fontId = fontId;
    popup.onWantKeys = onWantKeys;
    return &popup;
  }

  // Islander cards, for the collection and the new-islander pop-up alike.
  CharacterColletCard& AddCharacterCard(int id, bool isUnlock, const CharacterInformation& info);
  // Opens the islander's info pop-up over the grid (nothing while one is open); a purchase
  // there refreshes the card.
  void OpenCharacterInfo(const CharacterInformation& info);
  void RenewCharacterCard(int id);

  GameServices& services() const;
  SoundManager* sound() const;
  // The grid's width in canvas units.
  float contentWidth_ = 0;

 private:
  std::vector<Node*> cardOrder_;
  NodeRef infoPopup_;
  Vec2 cell_;
  int columns_ = 1;
  float rowGap_ = 0;
  float culledAt_ = -1, culledFor_ = -1;  // content position and view height last culled for
};
