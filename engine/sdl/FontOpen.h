// Opens a font file at a pixel size the one way the game draws text (light hinting), so the
// renderer's text cache and the layout measurer of content-check size every string alike.
#pragma once

#include <filesystem>

typedef struct _TTF_Font TTF_Font;

// Null when the file cannot be opened at that size.
TTF_Font* OpenFont(const std::filesystem::path& file, int sizePx);
