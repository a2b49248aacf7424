// The story bible's one line per islander (content/STORY.md, sections 5 and 6), for review
// sheets that set each character beside what the writers say about it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class CharacterInformation;

class StoryBible {
 public:
  // The entries of the markdown: every line "- **<id> <name>(<gender>)...** — ...", keyed by
  // id, as plain text (the list dash and the bold marks taken out).
  static StoryBible Parse(std::string_view markdown);
  // content/STORY.md of the repository beside the resources folder (the folder, or a folder
  // above it), else of the source tree the program was built from; empty when neither has it.
  static std::filesystem::path FindFile(const std::filesystem::path& resourcesRoot);
  // Parse of that file; no entries when there is none.
  static StoryBible Load(const std::filesystem::path& resourcesRoot);

  // The entry for an id; nullptr when the bible has none.
  const std::string* Entry(int id) const;
  // What a review sheet shows for the character: its entry, or its table introduction.
  const std::string& LineFor(const CharacterInformation& character) const;
  bool empty() const { return entries_.empty(); }

 private:
  std::map<int, std::string> entries_;
};
