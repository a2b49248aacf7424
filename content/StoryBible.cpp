/*
 * Finds the story markdown near the resources folder, cuts it into lines and keeps those that open
 * with a bold number, as plain text under that number. Load() chains FindFile() and Parse(); a
 * file that is not found yields an empty bible rather than an error. LineFor() then falls back to
 * the character's own introduction.
 */
#include "content/StoryBible.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "content/CharacterInformation.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kEntryStart = "- **";
const fs::path kBibleInRepo = fs::path("content") / "STORY.md";

std::string WithoutBold(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // At the last character compare() sees one character only, so a single '*' is kept as text.
    if (s.compare(i, 2, "**") == 0) {
      ++i;
      continue;
    }
    out += s[i];
  }
  return out;
}
}  // namespace

StoryBible StoryBible::Parse(std::string_view markdown) {
  StoryBible bible;
  std::size_t at = 0;
  while (at < markdown.size()) {
    std::size_t end = markdown.find('\n', at);
    if (end == std::string_view::npos) end = markdown.size();
    std::string_view line = markdown.substr(at, end - at);
    at = end + 1;
    // Load() reads in binary mode, so lines ending in CRLF still carry their '\r' here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.substr(0, kEntryStart.size()) != kEntryStart) continue;
    std::size_t digits = kEntryStart.size();
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    // At least one digit and then a space are required: "- **12 Name" passes, "- **Note" and "-
    // **12. Name" are skipped.
    if (digits == kEntryStart.size() || digits >= line.size() || line[digits] != ' ') continue;
    const int id = std::stoi(std::string(line.substr(kEntryStart.size(), digits)));
    // emplace keeps the first line when an id occurs twice. substr(2) drops the "- ".
    bible.entries_.emplace(id, WithoutBold(line.substr(2)));
  }
  return bible;
}

fs::path StoryBible::FindFile(const fs::path& resourcesRoot) {
  // The error_code overloads report failure without throwing, so an unreadable folder counts as
  // one without the file.
  std::error_code ec;
  fs::path dir = fs::absolute(resourcesRoot, ec);
  // Tries the folder and two parent steps: /a/b/res, /a/b, /a. A trailing slash uses up one step.
  for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (fs::is_regular_file(dir / kBibleInRepo, ec)) return dir / kBibleInRepo;
    // The parent of a filesystem root is the root itself, so climbing further would repeat the
    // same test.
    if (dir == dir.parent_path()) break;
  }
#ifdef LI_SOURCE_ROOT
  if (fs::is_regular_file(fs::path(LI_SOURCE_ROOT) / kBibleInRepo, ec))
    return fs::path(LI_SOURCE_ROOT) / kBibleInRepo;
#endif
  return {};
}

StoryBible StoryBible::Load(const fs::path& resourcesRoot) {
  const fs::path file = FindFile(resourcesRoot);
  if (file.empty()) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

const std::string* StoryBible::Entry(int id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

// The reference points into this bible or into the character, so both must outlive its use.
const std::string& StoryBible::LineFor(const CharacterInformation& character) const {
  const std::string* entry = Entry(character.id);
  return entry ? *entry : character.introduceStr;
}
