/*
 * Turns a CharacterInformation record into visible part layers, whichever way the parts are drawn.
 * DicAddObjs links the part nodes to the figure and fills objDic, which the rest of the logic
 * works from. ApplyCharInfomation then sends each entry of the record through ChangePartSpr, which
 * stores the variant, loads sprites, tints them and sets visibility. Clothes get a last step in
 * which a whole-body garment overrides the separate pieces.
 */
#include "figure/RivudiCharacterBase.h"

#include "content/CharacterInformation.h"
#include "content/CharacterUtils.h"
#include "content/ResourcePathUtill.h"
#include "engine/core/SpriteAtlas.h"

// Without a registry this gives an empty handle, the same answer callers take to mean that there
// is no such sprite.
SpriteHandle FigureAtlas::Find(const std::string& spriteName) const {
  return registry ? registry->Find(atlasId, spriteName) : SpriteHandle{};
}

// Hair is nearest, in front of the clothes. Keep at least 0.1 between layers, since the sprite
// form puts each overlay 0.05 in front of its part.
float FigurePartDepth(eCharacterPartType type) {
  switch (type) {
    case TYPE_CHARACTERPART_BODY: return 0.0f;
    case TYPE_CHARACTERPART_HEAD: return -0.1f;
    case TYPE_CHARACTERPART_SHOES: return -0.2f;
    case TYPE_CHARACTERPART_EYE: return -0.3f;
    case TYPE_CHARACTERPART_EYEBROW: return -0.4f;
    case TYPE_CHARACTERPART_MOUSE: return -0.6f;
    case TYPE_CHARACTERPART_BOTCLOTHES: return -0.7f;
    case TYPE_CHARACTERPART_TOPCLOTHES: return -0.8f;
    case TYPE_CHARACTERPART_COAT: return -0.9f;
    case TYPE_CHARACTERPART_WHOLEBODYCLOTHES: return -1.0f;
    case TYPE_CHARACTERPART_HAIR: return -1.1f;
  }
  return 0.0f;
}

// ---- part ------------------------------------------------------------------------------

bool RivudiCharacterPartBase::CheckIsSkin() const {
  if (!owner) return false;
  // A variant has an overlay exactly when the atlas yields a sprite under its skin name; no
  // separate table says so.
  return static_cast<bool>(owner->atlas.Find(ResourcePathUtill::GetCharacterPartSkin(type, index)));
}

void RivudiCharacterPartBase::SetIsColorSync() {
  isSyncSkinColor = type == TYPE_CHARACTERPART_BODY || type == TYPE_CHARACTERPART_HEAD;
  isSyncHairColor = type == TYPE_CHARACTERPART_HAIR;
}

// The type and index must be stored first, as the overlay lookup and the colour flags are both
// worked out from them.
void RivudiCharacterPartBase::ApplyInfo(eCharacterPartType type_, int index_) {
  type = type_;
  index = index_;
  isSkin = CheckIsSkin();
  SetIsColorSync();
}

void RivudiCharacterPartBase::RenewSpr() {
  if (!CharacterUtils::GetIsPossibleChangePart(type) || !owner) return;
  SetMainSprite(owner->atlas.Find(ResourcePathUtill::GetCharacterPart(type, index)));
  isSkin = CheckIsSkin();
  // Switching to a variant without an overlay hides the old one here; its sprite stays set but is
  // not drawn.
  if (skinObj) skinObj->SetActive(isSkin);
  if (isSkin)
    SetSkinSprite(owner->atlas.Find(ResourcePathUtill::GetCharacterPartSkin(type, index)));
}

// ---- figure ----------------------------------------------------------------------------

void RivudiCharacterBase::Awake() {
  // Leaves a map that is already filled as it is.
  if (objDic.empty()) DicAddObjs();
}

Node* RivudiCharacterBase::PartObj(eCharacterPartType type) const {
  switch (type) {
    case TYPE_CHARACTERPART_BODY: return bodyObj;
    case TYPE_CHARACTERPART_HEAD: return headObj;
    case TYPE_CHARACTERPART_SHOES: return shoesObj;
    case TYPE_CHARACTERPART_EYE: return eyeObj;
    case TYPE_CHARACTERPART_EYEBROW: return eyebrowObj;
    case TYPE_CHARACTERPART_HAIR: return hairObj;
    case TYPE_CHARACTERPART_MOUSE: return mouseObj;
    case TYPE_CHARACTERPART_BOTCLOTHES: return botClothesObj;
    case TYPE_CHARACTERPART_TOPCLOTHES: return topClothesObj;
    case TYPE_CHARACTERPART_COAT: return coatClothesObj;
    case TYPE_CHARACTERPART_WHOLEBODYCLOTHES: return wholeBodyClothes;
  }
  return nullptr;
}

void RivudiCharacterBase::AssignPartObjs(Node* const (&objs)[11]) {
  bodyObj = objs[TYPE_CHARACTERPART_BODY];
  headObj = objs[TYPE_CHARACTERPART_HEAD];
  shoesObj = objs[TYPE_CHARACTERPART_SHOES];
  eyeObj = objs[TYPE_CHARACTERPART_EYE];
  eyebrowObj = objs[TYPE_CHARACTERPART_EYEBROW];
  hairObj = objs[TYPE_CHARACTERPART_HAIR];
  mouseObj = objs[TYPE_CHARACTERPART_MOUSE];
  botClothesObj = objs[TYPE_CHARACTERPART_BOTCLOTHES];
  topClothesObj = objs[TYPE_CHARACTERPART_TOPCLOTHES];
  coatClothesObj = objs[TYPE_CHARACTERPART_COAT];
  wholeBodyClothes = objs[TYPE_CHARACTERPART_WHOLEBODYCLOTHES];
}

// Can be run again after the part objects change, since it starts from an empty map. Setting owner
// is essential: without it a part finds no overlay and loads no sprites. Types with no object are
// left out, so lookups in objDic must allow for a miss.
void RivudiCharacterBase::DicAddObjs() {
  objDic.clear();
  for (int t = TYPE_CHARACTERPART_BODY; t <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++t) {
    const auto type = static_cast<eCharacterPartType>(t);
    Node* obj = PartObj(type);
    if (!obj) continue;
    if (auto* part = obj->GetComponent<RivudiCharacterPartBase>()) {
      part->owner = this;
      part->type = type;
      objDic[type] = part;
    }
  }
}

void RivudiCharacterBase::SortZpostionObjList() {
  for (auto& [type, part] : objDic) part->node().localPosition.z = FigurePartDepth(type);
}

void RivudiCharacterBase::ApplyCharInfomation(const CharacterInformation& info, bool changeSpr,
                                              bool partApply) {
  // Only the address is kept, so the record must outlive its use by this figure. It is set before
  // the parts change because RenewColor reads the tints through it.
  information = &info;
  if (HidesForIdZero()) node().SetActive(info.id != 0);
  if (changeSpr) {
    // Works from the indexes the parts already hold, so it settles parts the record doesn't
    // mention; ChangePartSpr then decides again for those it does.
    RenewObjActive();
    for (const auto& [type, index] : info.partInfoDic) ChangePartSpr(type, index);
  }
  // With changeSpr false this updates the stored type, index and flags alone, and the sprites and
  // colours on show stay as they were.
  if (partApply)
    for (const auto& [type, index] : info.partInfoDic)
      if (auto it = objDic.find(type); it != objDic.end()) it->second->ApplyInfo(type, index);
}

void RivudiCharacterBase::RenewObjActive() {
  for (auto& [type, part] : objDic)
    part->node().SetActive(!(CharacterUtils::GetIsPossibleChangePart(type) && part->index == 0));
}

// ApplyInfo comes first because RenewSpr reads the index it stores and RenewColor its flags. Index
// 0 means "nothing worn" for a changeable part and hides its node, while a part that can't be
// changed stays visible at 0.
void RivudiCharacterBase::ChangePartSpr(eCharacterPartType partType, int num) {
  auto it = objDic.find(partType);
  if (it == objDic.end()) return;
  RivudiCharacterPartBase& part = *it->second;
  part.ApplyInfo(partType, num);
  part.RenewSpr();
  RenewColor(part);
  part.node().SetActive(!(CharacterUtils::GetIsPossibleChangePart(partType) && num == 0));
  // A range test, so the clothes types must stay next to each other in the enum, with the
  // whole-body type last.
  if (partType >= TYPE_CHARACTERPART_BOTCLOTHES && partType <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES)
    RenewWholeBodyClothes();
}

void RivudiCharacterBase::RenewColor(RivudiCharacterPartBase& part) {
  if (!information) return;
  if (part.isSyncHairColor) part.ChangeColor(information->hairColor);
  if (part.isSyncSkinColor) part.ChangeColor(information->skinColor);
  if (part.isSkin) {
    // Hair with an overlay has its main sprite put back to white, undoing the tint set above, and
    // the overlay carries the hair colour instead. Hair without one keeps the tint on the main
    // sprite. On other parts the overlay takes the skin colour.
    if (part.type == TYPE_CHARACTERPART_HAIR) {
      part.ChangeColor(Color{1, 1, 1, 1});
      part.ChangeSkinColor(information->hairColor);
    } else {
      part.ChangeSkinColor(information->skinColor);
    }
  }
}

// Runs after every clothes change because ChangePartSpr has just shown or hidden the piece by its
// own index. With whole-body index 3 worn, changing the top to 5 shows the top for a moment and
// this hides it again. The outcome therefore doesn't depend on the order in which a record lists
// its clothes.
void RivudiCharacterBase::RenewWholeBodyClothes() {
  auto whole = objDic.find(TYPE_CHARACTERPART_WHOLEBODYCLOTHES);
  if (whole == objDic.end()) return;
  const bool wearsWhole = whole->second->index > 0;
  whole->second->node().SetActive(wearsWhole);
  for (eCharacterPartType t :
       {TYPE_CHARACTERPART_TOPCLOTHES, TYPE_CHARACTERPART_BOTCLOTHES, TYPE_CHARACTERPART_COAT})
    if (auto it = objDic.find(t); it != objDic.end()) it->second->node().SetActive(!wearsWhole);
}
