#pragma once

class SpriteSheet;

// The card back, the stack of card backs on the deck, the islander-death cross and the
// speech balloon an answer is written in.
namespace CardFrameArt {
inline constexpr int kCardWidthPx = 700;
inline constexpr int kCardHeightPx = 980;
void AddTo(SpriteSheet& sheet);
}  // namespace CardFrameArt
