// The logic the two forms of the character figure share: eleven part layers showing a
// CharacterInformation record (part variants, skin and hair tints, the whole-body rule).
// RivudiCharacter draws the parts as world sprites, RivudiCharacterUi as widgets.
//
// Every part sprite of the character atlas is drawn on the same frame (same size and
// pivot), so all part layers sit at the figure's origin and differ only in depth.
#pragma once

#include <array>
#include <map>
#include <string>

#include "common/Color.h"
#include "common/Enums.h"
#include "common/SpriteHandle.h"
#include "engine/core/Node.h"

class CharacterInformation;
class SpriteAtlasRegistry;

// The character atlas as the figure looks sprites up in it.
struct FigureAtlas {
  const SpriteAtlasRegistry* registry = nullptr;
  uint32_t atlasId = 0;
  SpriteHandle Find(const std::string& spriteName) const;
};

class RivudiCharacterBase;

// One part layer: its main sprite and the skin overlay drawn over it.
class RivudiCharacterPartBase : public Component {
 public:
  Node* skinObj = nullptr;
  eCharacterPartType type = TYPE_CHARACTERPART_BODY;
  int index = 0;
  bool isSkin = false;
  bool isSyncHairColor = false;
  bool isSyncSkinColor = false;
  RivudiCharacterBase* owner = nullptr;

  // Stores type and index, detects the overlay and sets the colour flags.
  void ApplyInfo(eCharacterPartType type_, int index_);
  // Loads the part's sprites (nothing for body and head).
  void RenewSpr();
  void ChangeColor(const Color& color) { SetMainColor(color); }
  void ChangeSkinColor(const Color& color) { SetSkinColor(color); }
  bool CheckIsSkin() const;
  void SetIsColorSync();

  // What the two forms draw with.
  virtual void SetMainSprite(SpriteHandle sprite) = 0;
  virtual void SetMainColor(const Color& color) = 0;
  virtual Color MainColor() const = 0;
  virtual void SetSkinSprite(SpriteHandle sprite) = 0;
  virtual void SetSkinColor(const Color& color) = 0;
  virtual Color SkinColor() const = 0;
  virtual SpriteHandle MainSprite() const = 0;
};

class RivudiCharacterBase : public Component {
 public:
  const CharacterInformation* information = nullptr;
  std::map<eCharacterPartType, RivudiCharacterPartBase*> objDic;
  FigureAtlas atlas;

  // The eleven part objects of the template, one per part type.
  Node* bodyObj = nullptr;
  Node* headObj = nullptr;
  Node* shoesObj = nullptr;
  Node* eyeObj = nullptr;
  Node* eyebrowObj = nullptr;
  Node* hairObj = nullptr;
  Node* mouseObj = nullptr;
  Node* botClothesObj = nullptr;
  Node* topClothesObj = nullptr;
  Node* coatClothesObj = nullptr;
  Node* wholeBodyClothes = nullptr;

  void Awake() override;
  void DicAddObjs();
  void Run_DicAddObjs() { DicAddObjs(); }
  // Shows a record: the record itself, then (changeSpr) every part's variant and colour,
  // then (partApply) every part's type, index and flags.
  void ApplyCharInfomation(const CharacterInformation& info, bool changeSpr, bool partApply);
  void RenewObjActive();
  void ChangePartSpr(eCharacterPartType partType, int num);
  void RenewColor(RivudiCharacterPartBase& part);
  void RenewWholeBodyClothes();
  // The depth of each layer: nearer parts are more negative.
  void SortZpostionObjList();

  Node* PartObj(eCharacterPartType type) const;
  // Sets the eleven part objects from an array indexed by part type.
  void AssignPartObjs(Node* const (&objs)[11]);

 protected:
  // The sprite form hides the whole figure for the record with id 0; the widget form never.
  virtual bool HidesForIdZero() const = 0;
};

// Layer depth of each part type, back to front.
float FigurePartDepth(eCharacterPartType type);
