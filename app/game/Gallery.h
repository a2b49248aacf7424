// Review sheets of the game's art, written as PNG: every character of the table drawn with
// the widget figure and labelled, the same again beside its line of the story bible, every
// part variant on a plain figure, every card picture and every interface sprite.
#pragma once

#include <filesystem>
#include <string>

class CharacterInformation;

// The heading of a character on the bible sheets: id, name and gender, as "2 나루 (여)".
std::string IslanderSheetHeading(const CharacterInformation& character);

// Returns 0 when every sheet was written.
int WriteGallery(const std::filesystem::path& dir);
