/*
 * Builds a sprite figure and its UI counterpart from one small atlas and checks how a character
 * record turns into visible parts, sprites and tints. Each case fills a record, hands it to
 * ApplyCharInfomation and then reads back active flags, layer colours and sprites. The two bool
 * arguments matter: the cases that expect new artwork pass true for both, while one case passes
 * false to tell record, part index and sprite apart. Overlay sorting is the exception to this
 * path, since it is copied when the parts start, during a world step.
 */
#include <gtest/gtest.h>

#include "content/CharacterInformation.h"
#include "content/Statics.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacter.h"
#include "figure/RivudiCharacterUi.h"

namespace {
// A character atlas with the sprites the cases need; only the names matter here.
uint32_t TestAtlas(SpriteAtlasRegistry& registry) {
  std::vector<SpriteInfo> sprites;
  // Of the hair and top clothes, hair_12 and topclothes_7 have a "_skin" partner while hair_4 and
  // topclothes_5 have none. The overlay cases need both kinds, so adding or removing a partner
  // here changes what they test.
  for (const char* name : {"body_0", "head_0", "hair_4", "hair_12", "hair_12_skin", "topclothes_5",
                           "topclothes_7", "topclothes_7_skin", "botclothes_2", "coat_1",
                           "wholebodyclothes_3", "eye_2", "mouse_3", "eyebrow_1", "shoes_1"})
    sprites.push_back({name, 0, 0, 10, 10});
  return registry.AddAtlas("character", 64, 64, std::move(sprites));
}

// A part type left out of the list gets no entry in partInfoDic, which is not the same input as an
// entry of 0. Skin and hair colours differ, so a tint taken from the wrong one fails the
// comparisons.
CharacterInformation Record(int id,
                            std::initializer_list<std::pair<eCharacterPartType, int>> parts) {
  CharacterInformation info;
  info.id = id;
  for (auto [type, index] : parts) info.partInfoDic[type] = index;
  info.skinColor = Statics::TransFloatRGB(191, 132, 112, 1);
  info.hairColor = Statics::TransFloatRGB(250, 91, 127, 1);
  return info;
}

class Figure : public ::testing::Test {
 protected:
  void SetUp() override {
    // The atlas has to be registered first, because both Create calls take the registry pointer
    // together with the id AddAtlas returned.
    atlas = FigureAtlas{&world.atlases(), TestAtlas(world.atlases())};
    figure = &RivudiCharacter::Create(world.sceneRoot(), atlas);
    ui = &RivudiCharacterUi::Create(world.sceneRoot(), atlas);
  }
  bool Shown(RivudiCharacterBase& f, eCharacterPartType t) { return f.PartObj(t)->activeSelf(); }
  // Looks in the sprite figure, not the UI one: the cast holds for its parts alone. A type without
  // a part makes at() throw.
  RivudiCharacterPart& Part(eCharacterPartType t) {
    return *static_cast<RivudiCharacterPart*>(figure->objDic.at(t));
  }
  World world;
  FigureAtlas atlas;
  RivudiCharacter* figure = nullptr;
  RivudiCharacterUi* ui = nullptr;
};

TEST_F(Figure, WholeBodyClothesHideTheSeparateClothes) {
  struct Case {
    int whole, top, coat;
    bool wholeShown, separateShown;
  };
  // With whole 3, the top, bottom and coat go dark although their indexes are 5, 2 and 1. With
  // whole 0 they show, and the last case shows that a top and coat of index 0 stay active too,
  // unlike an eye of index 0.
  for (const Case& c :
       {Case{3, 5, 1, true, false}, Case{0, 5, 0, false, true}, Case{0, 0, 0, false, true}}) {
    const CharacterInformation info = Record(7, {{TYPE_CHARACTERPART_WHOLEBODYCLOTHES, c.whole},
                                                 {TYPE_CHARACTERPART_TOPCLOTHES, c.top},
                                                 {TYPE_CHARACTERPART_BOTCLOTHES, 2},
                                                 {TYPE_CHARACTERPART_COAT, c.coat}});
    for (RivudiCharacterBase* f :
         {static_cast<RivudiCharacterBase*>(figure), static_cast<RivudiCharacterBase*>(ui)}) {
      f->ApplyCharInfomation(info, true, true);
      EXPECT_EQ(Shown(*f, TYPE_CHARACTERPART_WHOLEBODYCLOTHES), c.wholeShown) << c.whole;
      for (eCharacterPartType t :
           {TYPE_CHARACTERPART_TOPCLOTHES, TYPE_CHARACTERPART_BOTCLOTHES, TYPE_CHARACTERPART_COAT})
        EXPECT_EQ(Shown(*f, t), c.separateShown) << "whole " << c.whole << " part " << t;
    }
  }
}

TEST_F(Figure, HairOverlayDecidesWhichLayerTakesTheHairColour) {
  const CharacterInformation info = Record(7, {{TYPE_CHARACTERPART_HAIR, 12}});
  figure->ApplyCharInfomation(info, true, true);
  // The reference is reused after the second record below, so this also checks that applying a
  // record updates the part in place.
  RivudiCharacterPart& hair = Part(TYPE_CHARACTERPART_HAIR);
  EXPECT_TRUE(hair.isSkin);
  EXPECT_TRUE(hair.skinObj->activeSelf());
  // White leaves the main sprite in its own colours. With an overlay the hair colour goes to the
  // overlay layer instead, and without one to the main layer, as the plain record shows.
  EXPECT_EQ(hair.MainColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(hair.SkinColor(), info.hairColor);
  EXPECT_EQ(hair.skin()->sprite, world.atlases().Find(atlas.atlasId, "hair_12_skin"));

  // Index 4 follows 12 on the same part, so the overlay flag, the overlay node and the tint must
  // all be undone, not just left unset.
  const CharacterInformation plain = Record(8, {{TYPE_CHARACTERPART_HAIR, 4}});
  figure->ApplyCharInfomation(plain, true, true);
  EXPECT_FALSE(hair.isSkin);
  EXPECT_FALSE(hair.skinObj->activeSelf());
  EXPECT_EQ(hair.MainColor(), plain.hairColor);
  EXPECT_EQ(hair.main()->sprite, world.atlases().Find(atlas.atlasId, "hair_4"));
}

TEST_F(Figure, ClothesOverlayShowsSkinAndBodyTakesSkinColour) {
  const CharacterInformation info =
      Record(7, {{TYPE_CHARACTERPART_TOPCLOTHES, 7}, {TYPE_CHARACTERPART_EYE, 2}});
  figure->ApplyCharInfomation(info, true, true);
  RivudiCharacterPart& top = Part(TYPE_CHARACTERPART_TOPCLOTHES);
  EXPECT_TRUE(top.isSkin);
  EXPECT_EQ(top.SkinColor(), info.skinColor);
  EXPECT_EQ(top.MainColor(), (Color{1, 1, 1, 1}));  // clothes keep their own colours
  EXPECT_EQ(Part(TYPE_CHARACTERPART_BODY).MainColor(), info.skinColor);
  EXPECT_EQ(Part(TYPE_CHARACTERPART_HEAD).MainColor(), info.skinColor);
  // Body and head keep the template's sprites.
  EXPECT_EQ(Part(TYPE_CHARACTERPART_BODY).main()->sprite,
            world.atlases().Find(atlas.atlasId, "body_0"));
  EXPECT_FALSE(Part(TYPE_CHARACTERPART_EYE).isSyncSkinColor);
}

TEST_F(Figure, IndexZeroHidesAChangeablePartAndIdZeroHidesTheSpriteFigure) {
  // Two zeros with different reach: id 0 concerns the whole figure, eye index 0 a single part.
  const CharacterInformation info =
      Record(0, {{TYPE_CHARACTERPART_EYE, 0}, {TYPE_CHARACTERPART_SHOES, 1}});
  figure->ApplyCharInfomation(info, true, true);
  ui->ApplyCharInfomation(info, true, true);
  EXPECT_FALSE(figure->node().activeSelf());
  EXPECT_TRUE(ui->node().activeSelf());
  // activeSelf is a node's own flag. The shoes and body therefore still read as active although
  // the figure's node above them is off.
  EXPECT_FALSE(Shown(*figure, TYPE_CHARACTERPART_EYE));
  EXPECT_TRUE(Shown(*figure, TYPE_CHARACTERPART_SHOES));
  EXPECT_TRUE(Shown(*figure, TYPE_CHARACTERPART_BODY));  // body and head never hide by index
  figure->ApplyCharInfomation(Record(3, {}), true, true);
  EXPECT_TRUE(figure->node().activeSelf());
}

TEST_F(Figure, ASecondRecordReplacesEveryPartAndColour) {
  // Both parts start with an overlay and end without one, so anything left over from the first
  // record would show up in the checks.
  const CharacterInformation first =
      Record(5, {{TYPE_CHARACTERPART_HAIR, 12}, {TYPE_CHARACTERPART_TOPCLOTHES, 7}});
  CharacterInformation second =
      Record(6, {{TYPE_CHARACTERPART_HAIR, 4}, {TYPE_CHARACTERPART_TOPCLOTHES, 5}});
  second.skinColor = Statics::TransFloatRGB(62, 47, 36, 1);
  second.hairColor = Statics::TransFloatRGB(52, 52, 52, 1);
  figure->ApplyCharInfomation(first, true, true);
  figure->ApplyCharInfomation(second, true, true);
  // The figure holds the address of the caller's record, not a copy of it.
  EXPECT_EQ(figure->information, &second);
  EXPECT_EQ(Part(TYPE_CHARACTERPART_HAIR).index, 4);
  EXPECT_EQ(Part(TYPE_CHARACTERPART_HAIR).MainColor(), second.hairColor);
  EXPECT_FALSE(Part(TYPE_CHARACTERPART_TOPCLOTHES).skinObj->activeSelf());
  EXPECT_EQ(Part(TYPE_CHARACTERPART_BODY).MainColor(), second.skinColor);
}

TEST_F(Figure, WithoutSpriteChangesOnlyTheRecordMoves) {
  const CharacterInformation first = Record(5, {{TYPE_CHARACTERPART_HAIR, 12}});
  const CharacterInformation second = Record(6, {{TYPE_CHARACTERPART_HAIR, 4}});
  figure->ApplyCharInfomation(first, true, true);
  // With both flags false the information pointer moves on, but the hair keeps index 12.
  figure->ApplyCharInfomation(second, false, false);
  EXPECT_EQ(figure->information, &second);
  EXPECT_EQ(Part(TYPE_CHARACTERPART_HAIR).index, 12);
  // Now the index becomes 4 while the renderer still has hair_12, so a part's index alone does not
  // tell which sprite is on screen.
  figure->ApplyCharInfomation(second, false, true);  // flags only, no sprite change
  EXPECT_EQ(Part(TYPE_CHARACTERPART_HAIR).index, 4);
  EXPECT_EQ(Part(TYPE_CHARACTERPART_HAIR).main()->sprite,
            world.atlases().Find(atlas.atlasId, "hair_12"));
}

TEST_F(Figure, LayersAndOverlaySorting) {
  EXPECT_LT(Part(TYPE_CHARACTERPART_HAIR).node().localPosition.z,
            Part(TYPE_CHARACTERPART_WHOLEBODYCLOTHES).node().localPosition.z);
  EXPECT_LT(Part(TYPE_CHARACTERPART_WHOLEBODYCLOTHES).node().localPosition.z,
            Part(TYPE_CHARACTERPART_COAT).node().localPosition.z);
  EXPECT_FLOAT_EQ(Part(TYPE_CHARACTERPART_MOUSE).node().localPosition.z, -0.6f);
  // Sorting is set on the main renderers alone and before the step. The 40 read from the hair
  // overlay afterwards can then have come only from its part.
  for (auto& [type, part] : figure->objDic) {
    SpriteRenderer* main = static_cast<RivudiCharacterPart*>(part)->main();
    main->SetSortingLayer("Default");
    main->sortingOrder = 40;
    main->maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  world.Step();  // parts start: overlays copy their part's sorting
  SpriteRenderer* skin = Part(TYPE_CHARACTERPART_HAIR).skin();
  EXPECT_EQ(skin->sortingOrder, 40);
  EXPECT_EQ(skin->maskInteraction, MaskInteraction::VisibleInsideMask);
}
}  // namespace
