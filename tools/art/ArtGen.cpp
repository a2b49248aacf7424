// li-artgen OUTDIR: draws the game's pictures and writes them as atlases (PNG + index).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "tools/art/CardFrameArt.h"
#include "tools/art/EventCardArt.h"
#include "tools/art/FigureBodyArt.h"
#include "tools/art/FigureClothesArt.h"
#include "tools/art/SceneCardArt.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/UiArt.h"

namespace {
bool DrawAll(const std::filesystem::path& out) {
  // Sheets of an earlier layout would be read as atlases too.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(out, ec))
    if (entry.path().extension() == ".atlas" || entry.path().extension() == ".png")
      std::filesystem::remove(entry.path(), ec);
  // One atlas each; a set too big for one texture splits itself into several sheets.
  struct Set {
    const char* atlas;
    std::vector<std::function<void(SpriteSheet&)>> parts;
  };
  const Set sets[] = {
      {"character", {FigureBodyArt::AddTo, FigureClothesArt::AddTo}},
      {"cards_frame", {CardFrameArt::AddTo}},
  };
  for (const Set& set : sets) {
    SpriteSheet sheet(set.atlas);
    for (const auto& add : set.parts) add(sheet);
    if (!sheet.Write(out)) return false;
  }
  // Sets that write several sheets of their own.
  if (!SceneCardArt::Write(out) || !EventCardArt::Write(out) || !UiArt::Write(out)) return false;
  // The build waits on this file: it is written last, once every sheet is there.
  if (std::FILE* stamp = std::fopen((out / "atlases.stamp").c_str(), "w")) {
    std::fputs("done\n", stamp);
    std::fclose(stamp);
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: li-artgen OUTDIR\n");
    return 2;
  }
  const bool drawn = DrawAll(argv[1]);
  // Every surface is gone: Cairo's font and pattern caches and fontconfig's configuration are
  // released too, so nothing is left allocated at exit.
  cairo_debug_reset_static_data();
  FcFini();
  return drawn ? 0 : 1;
}
