/*
 * Writes a fixed table of named scenes as separate pictures of one common size. Write walks the
 * table in order and passes each row to WriteCard, which wraps the scene in SceneKit::Card, so
 * they all share the same rounded frame.
 */
#include "tools/art/SceneCardArt.h"

#include <utility>

#include "tools/art/CardFrameArt.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SceneCardScenes.h"
#include "tools/art/SpriteSheet.h"

namespace {
using Draw = void (*)(ArtCanvas&);

// The clip and the border come from Card, so a scene function paints its content and may run past
// the edges.
bool WriteCard(const std::filesystem::path& dir, const char* name, Draw draw) {
  return SpriteSheet::WritePicture(dir, name, CardFrameArt::kCardWidthPx,
                                   CardFrameArt::kCardHeightPx,
                                   [draw](ArtCanvas& c) { SceneKit::Card(c, draw); });
}
}  // namespace

namespace SceneCardArt {
bool Write(const std::filesystem::path& dir) {
  using namespace SceneCards;
  const std::pair<const char*, Draw> cards[] = {
      {"img_1", Beach},
      {"img_2", Jungle},
      {"img_3", Cave},
      {"img_4", Campfire},
      {"img_5", Storm},
      {"img_6", Night},
      {"img_7", Shipwreck},
      {"img_8", Spring},
      {"img_9", Cliff},
      {"img_10", Hut},
      {"img_11", ForestPath},
      {"img_12", TidePools},
      {"img_13", Sunrise},
      {"img_14", BeachRain},
      {"img_15", Lagoon},
      {"img_16", Ruins},
      {"img_17", Hill},
      {"img_18", Fog},
      {"img_19", Dusk},
      {"img_20", Fishing},
      {"img_21", StarrySky},
      {"img_22", Waterfall},
      {"img_23", Raft},
      {"img_tuto_1", TutorialLeft},
      {"img_tuto_2", TutorialRight},
      {"img_tuto_3", TutorialGauges},
      {"img_back_0", DefaultBack},
  };
  // Stops at the first picture that fails; those already written stay in the folder.
  for (const auto& [name, draw] : cards)
    if (!WriteCard(dir, name, draw)) return false;
  return true;
}
}  // namespace SceneCardArt
