// The four gauge icons (food, mental, talk, health) as the game's HUD shows them: one drawing
// for the HUD's sprites and for the tutorial card that teaches them.
#pragma once

#include "tools/art/ArtCanvas.h"

namespace GaugeIcons {
enum class Gauge { kFood, kMental, kTalk, kHealth };
inline constexpr Gauge kAll[] = {Gauge::kFood, Gauge::kMental, Gauge::kTalk, Gauge::kHealth};

// The icons are drawn in a square frame this many pixels on a side.
inline constexpr int kGaugeFrame = 170;
inline constexpr double kGaugeOutline = 7;

// The fill colour of each gauge.
Rgb GaugeColor(Gauge g);
// The gauge silhouette as a new path in the frame.
void GaugePath(ArtCanvas& c, Gauge g);
// The icon in the frame: empty (a grey silhouette) or filled with col, outline and details.
void DrawGauge(ArtCanvas& c, Gauge g, bool filled, const Rgb& col);
}  // namespace GaugeIcons
