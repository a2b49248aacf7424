// Review sheets of the game's art, written as PNG: every character of the table drawn with
// the widget figure and labelled, every part variant on a plain figure, every card picture
// and every interface sprite.
#pragma once

#include <filesystem>

// Returns 0 when every sheet was written.
int WriteGallery(const std::filesystem::path& dir);
