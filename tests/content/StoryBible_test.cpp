/*
 * Exercises the reading of a Markdown story bible into one line of text per character id, the
 * fallback to a character's own introduction, and the search for the file on disk. The first test
 * parses text held in memory, the second builds a small folder tree under the system's temporary
 * folder, and the third reads the bible in the source tree, so its result depends on that content.
 */
#include "content/StoryBible.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/CharacterInformation.h"

namespace fs = std::filesystem;

namespace {
// Entry 2 ends in \r\n and the last entry has no line break, so the parser must drop the carriage
// return and accept the end of the text as the end of an entry.
constexpr const char* kBible =
    "# 바이블\n"
    "\n"
    "- **0 끼룩이(남) — 튜토리얼 안내원.** 갈매기 흉내가 특기다.\n"
    "- **2 나루(여)** — 씩씩한 낚시광. [단서 3]\r\n"
    "- **12 춘배(남)** — 일등 항해사.\n"
    "- **가 없는 번호** — 목록이 아니다.\n"
    "- 3 도윤 — 굵은 글씨가 아니다.\n"
    "  - **5 민재(남)** — 들여 쓴 줄은 항목이 아니다.\n"
    "**7 강철(남)** — 목록 표시가 없다.\n"
    "- **101 은별(여)★** — 마지막 줄, 줄바꿈 없음";

CharacterInformation Character(int id, const char* introduce) {
  CharacterInformation c;
  c.id = id;
  c.introduceStr = introduce;
  return c;
}

TEST(StoryBible, EntriesAndTheFallbackToTheIntroduction) {
  const StoryBible bible = StoryBible::Parse(kBible);
  struct Case {
    int id;
    const char* shown;  // what a sheet shows for the character
  };
  const Case cases[] = {
      {0, "0 끼룩이(남) — 튜토리얼 안내원. 갈매기 흉내가 특기다."},
      {2, "2 나루(여) — 씩씩한 낚시광. [단서 3]"},
      {12, "12 춘배(남) — 일등 항해사."},
      {101, "101 은별(여)★ — 마지막 줄, 줄바꿈 없음"},
      // Not entries: no bold number, no list dash, indented; and an id the bible lacks.
      {3, "소개 3"},
      {5, "소개 5"},
      {7, "소개 7"},
      {1, "소개 1"},
  };
  for (const Case& c : cases) {
    // The introduction carries the id, so a fallback to the wrong text would show.
    const std::string introduce = "소개 " + std::to_string(c.id);
    EXPECT_EQ(bible.LineFor(Character(c.id, introduce.c_str())), c.shown) << c.id;
  }
  EXPECT_TRUE(StoryBible::Parse("").empty());
  EXPECT_EQ(StoryBible::Parse("- **1 x**").LineFor(Character(2, "소개")), "소개");
}

TEST(StoryBible, FoundBesideTheResourcesOrAboveThem) {
  const fs::path root = fs::temp_directory_path() / "li_story_bible_test";
  // A tree left by an interrupted run could still hold the nearer STORY.md written further down,
  // and it would be found first.
  fs::remove_all(root);
  const fs::path resources = root / "repo" / "Assets" / "Resources";
  fs::create_directories(resources / "XML");
  fs::create_directories(root / "repo" / "content");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // search.
  std::ofstream(root / "repo" / "content" / "STORY.md") << "- **4 옥순(여)** — 해녀 할매.\n";
  EXPECT_EQ(StoryBible::FindFile(resources), root / "repo" / "content" / "STORY.md");
  EXPECT_EQ(*StoryBible::Load(resources).Entry(4), "4 옥순(여) — 해녀 할매.");
  // A copy of the tables with a bible of its own beside them.
  fs::create_directories(resources / "content");
  std::ofstream(resources / "content" / "STORY.md") << "- **4 옥순(여)** — 사본.\n";
  // Both files now exist with the same id; the one beside the tables wins over the one two levels
  // up.
  EXPECT_EQ(*StoryBible::Load(resources).Entry(4), "4 옥순(여) — 사본.");
  fs::remove_all(root);
}

TEST(StoryBible, TheShippedBibleHasALineForEveryCharacter) {
  const StoryBible bible =
      StoryBible::Load(fs::path(LI_SOURCE_ROOT_FOR_TESTS) / "Assets" / "Resources");
  for (int id = 0; id <= 102; ++id) EXPECT_NE(bible.Entry(id), nullptr) << id;
}
}  // namespace
