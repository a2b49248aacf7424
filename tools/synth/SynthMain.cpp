// li-synth OUTDIR: renders the game's twelve sound clips and writes them as WAV files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/synth/Clips.h"
#include "tools/synth/WavWriter.h"

// Returns 2 for wrong usage and 1 at the first clip that fails, leaving the files already written
// in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: li-synth OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  // This overload reports through ec instead of throwing, and a directory that already exists is
  // no error.
  std::filesystem::create_directories(out, ec);
  try {
    for (const ClipInfo& clip : AllClips()) {
      const Audio audio = clip.render();
      const std::filesystem::path file = out / (std::string(clip.name) + ".wav");
      if (!WriteFileBytes(file, EncodeWav(audio))) {
        std::fprintf(stderr, "li-synth: cannot write %s\n", file.string().c_str());
        return 1;
      }
      // The explicit length means the name needs no terminating null. Clips under a second get two
      // decimals, so 0.12 s does not print as 0.1.
      std::printf("synth: %.*s %.*f s\n", static_cast<int>(clip.name.size()), clip.name.data(),
                  audio.seconds() < 1.0 ? 2 : 1, audio.seconds());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "li-synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
