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
std::optional<fs::path>& RootSlot() {
  static std::optional<fs::path> root;
  return root;
}

bool IsResourceRoot(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "XML", ec);
}

fs::path FindDefaultRoot() {
  if (const char* env = std::getenv("LI_RESOURCES"); env && *env) return fs::path(env);
  const fs::path local = fs::path("Assets") / "Resources";
  if (IsResourceRoot(local)) return fs::absolute(local);
  std::error_code ec;
  fs::path dir = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (dir = dir.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (IsResourceRoot(dir / local)) return dir / local;
      if (dir == dir.parent_path()) break;
    }
  }
#ifdef LI_SOURCE_ROOT
  if (IsResourceRoot(fs::path(LI_SOURCE_ROOT) / local)) return fs::path(LI_SOURCE_ROOT) / local;
#endif
  return local;
}
}  // namespace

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
