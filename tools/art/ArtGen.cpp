// li-artgen OUTDIR: draws the game's pictures and writes them as atlases (PNG + index).
#include <cstdio>
#include <filesystem>

#include "tools/art/CardFrameArt.h"
#include "tools/art/SpriteSheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: li-artgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  SpriteSheet cards("cards_frame");
  CardFrameArt::AddTo(cards);
  for (const SpriteSheet* sheet : {&cards})
    if (!sheet->Write(out)) return 1;
  return 0;
}
