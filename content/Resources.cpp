/*
 * Finds the resource and asset folders and reads text resources from them. The resource root is
 * searched for once, on first use, and then kept; setting it beforehand skips the search, and
 * setting it later redirects the reads that follow.
 */
#include "content/Resources.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "content/ContentError.h"

namespace fs = std::filesystem;

namespace Resources {
namespace {
// An optional tells "not looked for yet" from a root that was set, even to an empty path.
std::optional<fs::path>& RootSlot() {
  static std::optional<fs::path> root;
  return root;
}

bool IsResourceRoot(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "XML", ec);
}

fs::path FindDefaultRoot() {
  // A non-empty variable wins outright, without the test for an XML folder that the other
  // candidates must pass.
  if (const char* env = std::getenv("LI_RESOURCES"); env && *env) return fs::path(env);
  const fs::path local = fs::path("Assets") / "Resources";
  if (IsResourceRoot(local)) return fs::absolute(local);
  if (fs::path dir = ProgramDir(); !dir.empty()) {
    for (; !dir.empty(); dir = dir.parent_path()) {
      if (IsResourceRoot(dir / local)) return dir / local;
      // The parent of the filesystem root is the root itself, so without this stop the climb would
      // not end.
      if (dir == dir.parent_path()) break;
    }
  }
#ifdef LI_SOURCE_ROOT
  if (IsResourceRoot(fs::path(LI_SOURCE_ROOT) / local)) return fs::path(LI_SOURCE_ROOT) / local;
#endif
  // Nothing matched; the relative path is returned anyway, and the failure shows when a resource
  // is opened.
  return local;
}
}  // namespace

fs::path ProgramDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path BuildAssetsDir() {
  if (const char* env = std::getenv("LI_ASSETS"); env && *env) return env;
  const fs::path dir = ProgramDir();
  // Goes one level above the program's folder: /p/build/bin gives /p/build/assets.
  return dir.empty() ? fs::path("assets") : dir.parent_path() / "assets";
}

fs::path GameFont() {
  for (const fs::path& p : {BuildAssetsDir() / "fonts" / "NanumGothicBold.ttf",
                            fs::path("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf")}) {
    std::error_code ec;
    if (fs::exists(p, ec)) return p;
  }
  return {};
}

const fs::path& Root() {
  if (!RootSlot()) RootSlot() = FindDefaultRoot();
  return *RootSlot();
}

void SetRoot(fs::path root) {
  RootSlot() = std::move(root);
}

fs::path TextPath(std::string_view name) {
  return Root() / (std::string(name) + ".xml");
}

std::string LoadText(std::string_view name) {
  const fs::path path = TextPath(name);
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw ContentError(path.string() + ": cannot open the resource \"" + std::string(name) + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(path.string() + ": read error");
  return std::move(text).str();
}
}  // namespace Resources
