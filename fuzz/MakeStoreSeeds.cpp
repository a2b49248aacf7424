// li-fuzz-seeds OUTDIR: the store targets' seed corpora, made by the game's own code at build
// time so that no database file is committed. OUTDIR/store-file: real profile stores (a fresh
// profile, a tutorial run, runs saved mid-play, a finished run). OUTDIR/store-edits: edits of
// SavedRunBase's store (StoreEdits.h), as listed below.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/SavedRunBase.h"
#include "fuzz/StoreEdits.h"
#include "fuzz/StoreRunPlayer.h"
#include "persistence/ProfileStore.h"

namespace fs = std::filesystem;

namespace {
// Plays each run in a directory of its own, since the store's file name is fixed, then moves the
// database up as "<name>.sqlite" and drops the directory. The first failed move ends the work and
// returns false.
bool WriteStores(const fs::path& out) {
  struct Seed {
    const char* name;
    int wins;
    bool tutorialSeen;
    uint64_t seed;
    int answers;
  };
  // The last number limits how many answers are played. 0 leaves a fresh profile, 20 or 30 stop
  // partway, and 100000 is far more than a run needs, so "finished" plays to its end. SaveRun's
  // result is ignored because an ended run is wanted here too.
  const Seed seeds[] = {
      {"fresh", 0, false, 1, 0},   {"tutorial", 0, false, 2, 2}, {"first_run", 0, true, 2, 30},
      {"mid_run", 1, true, 2, 20}, {"late_run", 5, true, 4, 30}, {"finished", 2, true, 6, 100000},
  };
  for (const Seed& s : seeds) {
    const fs::path dir = out / s.name;
    StoreRunPlayer::SaveRun(dir, s.wins, s.tutorialSeen, s.seed, s.answers);
    std::error_code ec;
    fs::rename(dir / ProfileStore::kFileName, out / (std::string(s.name) + ".sqlite"), ec);
    if (ec) {
      std::fprintf(stderr, "li-fuzz-seeds: %s: %s\n", s.name, ec.message().c_str());
      return false;
    }
    // An error here is ignored, as the seed itself is already in place.
    fs::remove_all(dir, ec);
  }
  return true;
}

bool WriteEdits(const fs::path& out) {
  using Op = StoreEdit::Op;
  struct Seed {
    const char* name;
    std::vector<StoreEdit> edits;
  };
  // An edit lists its operation and key, then the integer, real and text or bytes values in that
  // order, so a text edit fills the two number places with 0. The "wide_integers" values are the
  // 64-bit limits, beyond what the store interface's int can hold on common platforms.
  const std::vector<Seed> seeds = {
      {"gauges",
       {{Op::Int, "playingdata_state_TYPE_STATE_FOOD", 1},
        {Op::Int, "playingdata_state_TYPE_STATE_HEALTH", 100}}},
      {"value_types",
       {{Op::Real, "playingdata_dayCnt", 0, 2.5},
        {Op::Text, "user_wincnt", 0, 0, "3"},
        {Op::Blob, "playingdata_nextDieDay", 0, 0, "\x01\x02"},
        {Op::Null, "playingdata_getKeyNum"}}},
      {"deletes",
       {{Op::Delete, "playingdata_situation_location_talk"}, {Op::Delete, "user_version"}}},
      {"dead_list",
       {{Op::Int, "playingdata_characterdata_dieNum", 3},
        {Op::Int, "playingdata_characterdata_dielist_2", 57}}},
      {"profile",
       {{Op::Int, "user_wincnt", 9},
        {Op::Int, "clue_5_unlock", 1},
        {Op::Int, "character_57_unlock", 1},
        {Op::Int, "user_isshowtutorial", 0}}},
      {"run_cleared", {{Op::Int, "playingdata_ishaveplayindata", 0}}},
      {"wide_integers",
       {{Op::Int, "user_keycnt", std::numeric_limits<int64_t>::max()},
        {Op::Int, "user_wincnt", std::numeric_limits<int64_t>::min()}}},
      {"own_name", {{Op::Int, "playingdata_extra", 5}}},
  };
  // The first call plays the base run. Its key names are needed because the edits are encoded
  // against that list.
  const SavedRunBase& base = SavedRunBase::Get();
  for (const Seed& s : seeds) {
    std::ofstream file(out / (std::string(s.name) + ".edits"), std::ios::binary);
    file << EncodeStoreEdits(s.edits, base.keyNames);
    // A failed open also leaves the stream in an error state, so it is caught here without a test
    // of its own.
    if (!file) {
      std::fprintf(stderr, "li-fuzz-seeds: cannot write %s\n", s.name);
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: li-fuzz-seeds OUTDIR\n");
    return 2;
  }
  StoreRunPlayer::QuietLog();
  const fs::path out = argv[1];
  // Both corpora are emptied first so that seeds dropped or renamed since an earlier build don't
  // linger. Errors are not checked here; if a directory is missing, the writers fail when they put
  // files in it.
  for (const char* corpus : {"store-file", "store-edits"}) {
    std::error_code ec;
    fs::remove_all(out / corpus, ec);
    fs::create_directories(out / corpus, ec);
  }
  // If the stores fail, the edits are not attempted. The exit code is 1 for a failed write and 2
  // for wrong arguments.
  return WriteStores(out / "store-file") && WriteEdits(out / "store-edits") ? 0 : 1;
}
