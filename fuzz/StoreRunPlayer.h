// The game's store start-up without a screen, for the fuzz targets: the profile store of a data
// folder opened as the game opens it, the profile and the saved run read, the run started
// (resumed when one is saved) and a few answers played by the simulator's bot, the result
// step included when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

class KeyValueStore;
class ParseDataManager;

namespace StoreRunPlayer {
// The shipped tables, loaded on first use.
const ParseDataManager& Tables();
// Drops the game's log lines (a damaged store logs on every input) unless LI_FUZZ_LOG is set.
void QuietLog();
// A target's start: the log quiet, the tables loaded, its data folder made.
void Prepare();
// The process's data folder emptied, then <folder>/profile.sqlite written with the bytes;
// returns that file.
std::filesystem::path WriteScratchStore(std::string_view bytes);
// A seed for the bot and the run from the input's bytes.
uint64_t SeedOf(const uint8_t* data, std::size_t size);

// Answers played on every fuzz input.
inline constexpr int kAnswersPerInput = 6;

// Plays on the store; seed picks the bot's answers and the run's draws. True when the run goes
// on (a card waits), false when it ended within the answers.
bool Play(KeyValueStore& store, uint64_t seed, int answers);
// Plays on <dataDir>/profile.sqlite.
bool PlayDataDir(const std::filesystem::path& dataDir, uint64_t seed, int answers);

// A profile with that many wins (the tutorial seen or not), then a run played for that many
// answers, in <dataDir>/profile.sqlite. True when the run is still saved.
bool SaveRun(const std::filesystem::path& dataDir, int wins, bool tutorialSeen, uint64_t seed,
             int answers);
}  // namespace StoreRunPlayer
