// The screens' pictures: trophy, halo, result pictures, endings, title logo and app icon.
#pragma once

class SpriteSheet;

namespace UiArtScreens {
void AddScreens(SpriteSheet& sheet);
void AddEndings(SpriteSheet& sheet);
void AddTitle(SpriteSheet& sheet);  // the logo; the title's buttons join it
}  // namespace UiArtScreens
