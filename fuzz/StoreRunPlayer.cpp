/*
 * Drives the game's start-up and a few bot answers on a store. The fuzz path writes a file into
 * the scratch folder and plays on it; SaveRun seeds a profile first and reports whether the run
 * stayed saved. Both go through Play, and the tables and scratch folder are shared by the whole
 * process.
 */
#include "fuzz/StoreRunPlayer.h"

#include <cstdlib>
#include <fstream>

#include "app/sim/HeadlessTable.h"
#include "app/sim/SimBot.h"
#include "common/Log.h"
#include "common/UniformRandom.h"
#include "content/ParseDataManager.h"
#include "fuzz/ScratchDir.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"

namespace StoreRunPlayer {

const ParseDataManager& Tables() {
  static const ParseDataManager tables;
  return tables;
}

void QuietLog() {
  if (!std::getenv("LI_FUZZ_LOG")) Log::SetSink([](Log::Level, std::string_view) {});
}

namespace {
const ScratchDir& Scratch() {
  // Destroyed at normal exit, which removes the folder.
  static const ScratchDir dir;
  return dir;
}
}  // namespace

void Prepare() {
  QuietLog();
  Tables();
  Scratch();
}

std::filesystem::path WriteScratchStore(std::string_view bytes) {
  // Clearing first keeps a journal left by the previous input from being applied to the new file.
  Scratch().Clear();
  const std::filesystem::path file = Scratch().path() / ProfileStore::kFileName;
  // The stream closes on return, so the bytes are written out before a caller opens the file.
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

uint64_t SeedOf(const uint8_t* data, std::size_t size) {
  uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  // Equal inputs give equal seeds, which lets a failing input replay; an empty one gives the
  // starting value.
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 0x100000001b3ull;
  return hash;
}

bool Play(KeyValueStore& store, uint64_t seed, int answers) {
  const ParseDataManager& tables = Tables();
  UserDataManager userData(store, &tables);
  // The splash's decision; the run's start reads the saved record itself.
  PlayingDataSaveManager saveMng(store);
  saveMng.Init();

  PlayerDataManager playerData;
  // The bot and the run draw from this one generator, so an extra draw in either shifts the
  // other's.
  UniformRandom random(seed);
  SimBot bot(SimPolicy::Random, random);
  HeadlessTable table(RunWorld{tables, userData, playerData, saveMng, random});
  table.StartRun();
  // Stops early when no card is left.
  for (int i = 0; i < answers && table.card(); ++i)
    table.Answer(bot.Choose(*table.card(), playerData));
  if (table.resultRequested()) table.FinishResultScreens();
  return table.card().has_value();
}

bool PlayDataDir(const std::filesystem::path& dataDir, uint64_t seed, int answers) {
  ProfileStore store(dataDir);
  return Play(store, seed, answers);
}

bool SaveRun(const std::filesystem::path& dataDir, int wins, bool tutorialSeen, uint64_t seed,
             int answers) {
  ProfileStore store(dataDir);
  UserDataManager::SeedProfile(store, wins, tutorialSeen);
  Play(store, seed, answers);
  // A fresh manager reads the record back, so the answer comes from the store and not from Play's
  // objects.
  PlayingDataSaveManager saved(store);
  saved.Init();
  return saved.isPlaying;
}

}  // namespace StoreRunPlayer
