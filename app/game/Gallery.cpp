/*
 * Builds pages of labelled figures and sprites in a headless game host and saves each one as a
 * PNG. Every page goes through the same cycle: Page clears the scene and lays a titled canvas, the
 * caller fills it, and Save steps, draws and writes it. All pages share one world, so a page must
 * be saved before the next is begun. Positions are measured from the centre of the sheet with y
 * pointing up.
 */
#include "app/game/Gallery.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/game/GameHost.h"
#include "content/CharacterInformation.h"
#include "content/ItemStatic.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "content/StoryBible.h"
#include "content/TypeStringUtill.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacterUi.h"
#include "shell/GameServices.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSheetW = 1242, kSheetH = 2208;

struct Gallery {
  // Declared before host, which is given a pointer to it, so it is destroyed after host.
  SilentAudio silent;
  GameHost host;
  World* world = nullptr;
  uint32_t font = 0;
  fs::path dir;
  int written = 0;

  // The host runs headless on in-memory stores, so making the sheets does not work on a player's
  // saved data. On failure the reason is left in host.error().
  bool Init(const fs::path& out) {
    dir = out;
    GameHostOptions options;
    options.widthPx = kSheetW;
    options.heightPx = kSheetH;
    options.headless = true;
    options.memoryStores = true;
    options.audio = &silent;
    if (!host.Init(options)) return false;
    world = &host.world();
    font = host.fontId();
    return true;
  }

  // A fresh canvas on a light ground; fill it, then Save.
  Node& Page(const std::string& title) {
    // The world is stepped after each Destroy, before the child list is read again, and the loop
    // ends only when the list is empty. The reference returned by an earlier Page call is dead
    // after this.
    while (!world->sceneRoot().children().empty()) {
      world->Destroy(*world->sceneRoot().children().back());
      world->Step();
    }
    Node& canvas = world->sceneRoot().AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    Node& bg = canvas.AddChild("bg");
    bg.AddComponent<RectTransform>().Stretch();
    bg.AddComponent<Image>().color = {0.97f, 0.93f, 0.85f, 1};
    // The title box lies within the top 120 pixels, the strip that Cell and the row layouts leave
    // free.
    Label(canvas, title, {0, kSheetH / 2.0f - 50}, {1200, 80}, 44);
    return canvas;
  }

  Text& Label(Node& parent, const std::string& s, Vec2 at, Vec2 size, float fontSize) {
    return AddTextWidget(parent, "label", at, size, fontSize, font, {0.24f, 0.17f, 0.18f, 1}, s);
  }

  // Cell centre of a grid laid over the page below its title.
  static Vec2 Cell(int index, int columns, int rows) {
    // Cells run left to right, then down. With 5 columns and 4 rows a cell is 248.4 by 522; index
    // 7 is column 2 of row 1, counted from 0, so its centre is at x 0 and y 201.
    const float cw = static_cast<float>(kSheetW) / columns, ch = (kSheetH - 120.0f) / rows;
    const int c = index % columns, r = index / columns;
    return {-kSheetW / 2.0f + cw * (c + 0.5f), kSheetH / 2.0f - 120 - ch * (r + 0.5f)};
  }

  bool Save(const std::string& name) {
    // The nodes just added go through a world step before they are drawn.
    world->Step();
    host.Draw();
    const fs::path file = dir / (name + ".png");
    if (!host.SavePng(file)) return false;
    std::printf("gallery: %s\n", file.string().c_str());
    // Counts only files really written, since a failed save has returned already.
    ++written;
    return true;
  }
};

FigureAtlas CharacterAtlas(World& world) {
  return {&world.atlases(), world.atlases().AtlasId("character")};
}

// The holder carries the position and the scale and the figure is created inside it, so one factor
// shrinks the whole islander: 0.72 makes the 320 by 480 cell about 230 by 346.
void PlaceFigure(Gallery& g, Node& page, const CharacterInformation& info, Vec2 at, float scale) {
  Node& holder = page.AddChild("cell");
  auto& rt = holder.AddComponent<RectTransform>();
  rt.anchoredPosition = at;
  rt.sizeDelta = {320, 480};
  holder.localScale = {scale, scale, 1};
  RivudiCharacterUi& figure = RivudiCharacterUi::Create(holder, CharacterAtlas(*g.world));
  figure.ApplyCharInfomation(info, true, true);
}
}  // namespace

std::string IslanderSheetHeading(const CharacterInformation& character) {
  return std::to_string(character.id) + " " + character.name + " (" +
         (character.genderType == TYPE_GENDER_OPPA ? "남" : "여") + ")";
}

// Stops at the first page that cannot be saved and returns 1; pages written before it stay on
// disk.
int WriteGallery(const fs::path& dir) {
  Gallery g;
  if (!g.Init(dir)) {
    std::fprintf(stderr, "gallery: %s\n", g.host.error().c_str());
    return 1;
  }
  // Characters of the table (the host's), 20 a page.
  const ParseDataManager& tables = GameServices::getInstance(*g.world)->tables();
  // Borrowed pointers: the table owns the records, and the vector only allows access by position
  // for paging.
  std::vector<const CharacterInformation*> characters;
  for (const auto& row : tables.characterInfoDataParser->GetCharacterInfoDic())
    characters.push_back(row.record.get());
  // With 45 characters first takes 0, 20 and 40, giving three files. The last title reads 40 - 44,
  // because it shows positions in the list and not ids.
  for (std::size_t first = 0; first < characters.size(); first += 20) {
    Node& page = g.Page("섬사람 " + std::to_string(first) + " - " +
                        std::to_string(std::min(first + 19, characters.size() - 1)));
    for (std::size_t i = first; i < characters.size() && i < first + 20; ++i) {
      // The position within the page, not within the whole list, picks the cell.
      const Vec2 at = Gallery::Cell(static_cast<int>(i - first), 5, 4);
      PlaceFigure(g, page, *characters[i], {at.x, at.y + 30}, 0.72f);
      g.Label(page, std::to_string(characters[i]->id) + " " + characters[i]->name,
              {at.x, at.y - 230}, {240, 50}, 30);
    }
    char name[32];
    std::snprintf(name, sizeof name, "characters_%02zu", first / 20 + 1);
    if (!g.Save(name)) return 1;
  }
  // Every character beside what the writers say of it, five a page: the figure, then its id,
  // name and gender from the table and its line of the story bible (or its introduction).
  const StoryBible bible = StoryBible::Load(Resources::Root());
  constexpr std::size_t kPerSheet = 5;
  // A row is 417.6 high, and text begins 300 pixels from the left edge to leave room for the
  // figure.
  constexpr float kRowH = (kSheetH - 120.0f) / kPerSheet, kTextX = -kSheetW / 2.0f + 300;
  for (std::size_t first = 0; first < characters.size(); first += kPerSheet) {
    Node& page =
        g.Page("섬사람과 설정 " + std::to_string(characters[first]->id) + " - " +
               std::to_string(characters[std::min(first + kPerSheet, characters.size()) - 1]->id));
    for (std::size_t i = first; i < characters.size() && i < first + kPerSheet; ++i) {
      const CharacterInformation& c = *characters[i];
      const float top = kSheetH / 2.0f - 120 - kRowH * static_cast<float>(i - first);
      PlaceFigure(g, page, c, {-kSheetW / 2.0f + 150, top - kRowH / 2}, 0.78f);
      // From x -321 to 30 pixels short of the right edge, which is 912 wide. Labels are placed by
      // their centre, hence the added half width below.
      const float textW = kSheetW / 2.0f - 30 - kTextX;
      g.Label(page, IslanderSheetHeading(c), {kTextX + textW / 2, top - 30}, {textW, 50}, 34)
          .alignment = TextAlign::UpperLeft;
      // The heading ends 55 below the top of the row and this box starts at 70. It is 327.6 high
      // and so ends 20 above the next row.
      g.Label(page, bible.LineFor(c), {kTextX + textW / 2, top - 70 - (kRowH - 90) / 2},
              {textW, kRowH - 90}, 25)
          .alignment = TextAlign::UpperLeft;
    }
    char name[32];
    std::snprintf(name, sizeof name, "islanders_%02zu", first / kPerSheet + 1);
    if (!g.Save(name)) return 1;
  }
  // Every variant of every changeable part on a plain figure.
  for (int t = TYPE_CHARACTERPART_SHOES; t <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++t) {
    // The loop counts through the enum's values, so the part types between its two ends must stay
    // contiguous.
    const auto type = static_cast<eCharacterPartType>(t);
    const int count = ItemStatic::GetCharacterPartMaxCnt(type);
    const std::string part = TypeStringUtill::GetCharacterPartTypeStr(type);
    Node& page = g.Page(part + " 1 - " + std::to_string(count - 1));
    // Sized once and never grown, so references to its elements hold until the page is saved.
    // Element 0 stays unused because variants are numbered from 1.
    std::vector<CharacterInformation> infos(static_cast<std::size_t>(count));
    for (int index = 1; index < count; ++index) {
      CharacterInformation& info = infos[static_cast<std::size_t>(index)];
      info.id = 1;
      info.skinColor = {0.95f, 0.81f, 0.72f, 1};
      info.hairColor = {0.40f, 0.33f, 0.30f, 1};
      // A figure needs a face to be readable, so eye, eyebrow and mouth start at variant 1. The
      // shown part is set afterwards; when it is one of these three, it replaces the default.
      for (auto [p, defaultIndex] : {std::pair{TYPE_CHARACTERPART_EYE, 1},
                                     {TYPE_CHARACTERPART_EYEBROW, 1},
                                     {TYPE_CHARACTERPART_MOUSE, 1}})
        info.partInfoDic[p] = defaultIndex;
      info.partInfoDic[type] = index;
      // Variant 1 goes into cell 0. The grid of 7 by 7 has room for variants 1 to 49 on the part's
      // single page.
      const Vec2 at = Gallery::Cell(index - 1, 7, 7);
      PlaceFigure(g, page, info, {at.x, at.y + 20}, 0.5f);
      g.Label(page, part + "_" + std::to_string(index), {at.x, at.y - 130}, {170, 40}, 24);
    }
    if (!g.Save("parts_" + part)) return 1;
  }
  // Every sprite of the card and interface atlases, labelled; the card pictures, an atlas each,
  // on pages of their own.
  struct Group {
    std::string name;
    bool cards = false;
    std::vector<SpriteHandle> sprites;
  };
  // The group for card pictures is created first and must stay at the front, where the loop below
  // looks for it.
  std::vector<Group> groups{{"card_pictures", true, {}}};
  for (const std::string& atlasName : AtlasFiles::Names(Resources::BuildAssetsDir() / "atlases")) {
    // The character atlas is left out here; its parts are drawn on the sheets above.
    if (atlasName == "character") continue;
    const AtlasInfo* atlas = g.world->atlases().Atlas(g.world->atlases().AtlasId(atlasName));
    if (!atlas) continue;
    const bool picture = AtlasFiles::IsPicture(atlasName);
    if (!picture) groups.push_back({atlasName, atlasName.rfind("cards", 0) == 0, {}});
    // Taken after the push_back, which may move the elements and would leave an earlier reference
    // dangling.
    Group& group = picture ? groups.front() : groups.back();
    for (std::size_t i = 0; i < atlas->sprites.size(); ++i)
      group.sprites.push_back(SpriteHandle{atlas->id, static_cast<uint32_t>(i)});
  }
  for (const Group& group : groups) {
    // Card groups get fewer and larger cells, 12 a page against 25. The 50 taken off the cell
    // height is room for the label.
    const int columns = group.cards ? 4 : 5, rows = group.cards ? 3 : 5;
    const float cellW = static_cast<float>(kSheetW) / columns,
                cellH = (kSheetH - 120.0f) / rows - 50;
    const std::size_t perPage = static_cast<std::size_t>(columns * rows);
    // A group with 30 interface sprites fills two pages; an empty group writes none.
    for (std::size_t first = 0; first < group.sprites.size(); first += perPage) {
      Node& page = g.Page(group.name);
      for (std::size_t i = first; i < group.sprites.size() && i < first + perPage; ++i) {
        const SpriteInfo& s = *g.world->atlases().Info(group.sprites[i]);
        const Vec2 at = Gallery::Cell(static_cast<int>(i - first), columns, rows);
        // Shrinks to fit but never enlarges, and keeps the proportions. In a card cell of 310.5 by
        // 646, a sprite of 621 by 400 gets 0.5, then 0.46 after the margin factor.
        const float scale = std::min(1.0f, std::min(cellW / s.w, cellH / s.h)) * 0.92f;
        Node& n = page.AddChild("sprite");
        auto& rt = n.AddComponent<RectTransform>();
        rt.anchoredPosition = {at.x, at.y + 20};
        rt.sizeDelta = {s.w * scale, s.h * scale};
        n.AddComponent<Image>().sprite = group.sprites[i];
        g.Label(page, s.name, {at.x, at.y - cellH / 2 - 10}, {cellW, 40}, 24);
      }
      char name[96];
      // Limited to the buffer's size: a very long atlas name would be cut, not overflow.
      std::snprintf(name, sizeof name, "%s_%02zu", group.name.c_str(), first / perPage + 1);
      if (!g.Save(name)) return 1;
    }
  }
  std::printf("gallery: %d sheets\n", g.written);
  return 0;
}
