// A card's info button, on character and clue cards alike: the key mark of an ordinary entry,
// the price tag of special information not yet bought, the gold key mark once it is bought.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Node.h"

class Button;
class Image;
class Text;

class CharacterCollectCardInfoBtn final : public Component {
 public:
  static constexpr const char* kNodeName = "InfoBtn";

  Image* castBtnImg = nullptr;
  Text* keyCostObj = nullptr;
  Button* button = nullptr;

  // The button "InfoBtn" at the card's top right corner, calling onTap when pressed.
  static CharacterCollectCardInfoBtn& Create(Node& card, uint32_t fontId,
                                             std::function<void()> onTap);

  void SetNormalInfoBtn();
  void SetSpecialUnBoughtInfoBtn();
  void SetSpecialBoughtInfoBtn();
  // The price on the tag, thousands grouped.
  void SetKeyCost(int cost);

  // The looks, for tests and the gallery.
  enum class Look { Normal, SpecialUnBought, SpecialBought };
  Look look() const { return look_; }

 private:
  void Apply(const char* sprite, const Color& tint, bool showCost, Look look);
  Look look_ = Look::Normal;
};
