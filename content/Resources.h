// Text resources by name, read from the resource folder (Assets/Resources of the repo, or a
// folder given on the command line). "XML/Situation/test" names XML/Situation/test.xml.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Resources {
// The folder holding the resources. Found on first use unless set: $LI_RESOURCES,
// ./Assets/Resources, then Assets/Resources above the program's folder, then the source tree.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// The file of a text resource: Root() / (name + ".xml").
std::filesystem::path TextPath(std::string_view name);

// The whole text of a resource; throws ContentError naming the file when it cannot be read.
std::string LoadText(std::string_view name);

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ProgramDir();
// The files the build makes (fonts, atlases, sounds): $LI_ASSETS, or assets/ beside the
// program's folder (build/bin -> build/assets).
std::filesystem::path BuildAssetsDir();
// The game's font: the build's copy, else the system's; empty when neither is there.
std::filesystem::path GameFont();
}  // namespace Resources
