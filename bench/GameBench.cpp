// Benchmarks of the foundation, each against a baseline measured in the same process:
//   table load      vs. a bare pugixml parse of the same bytes; the load with the check the
//                   game makes across the tables vs. the load alone
//   Save()          vs. a bare SQLite program writing the same keys in one transaction, and
//                   vs. one autocommit per key
//   one answer      (the turn step with its save, in-memory store), and whole simulated runs.
// Ends with one summary line per figure: "name: value unit".
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/sim/HeadlessTable.h"
#include "app/sim/SimBot.h"
#include "app/sim/Simulator.h"
#include "bench/AnswerFrameBench.h"
#include "bench/FrameBench.h"
#include "bench/GameSceneBench.h"
#include "bench/StartBench.h"
#include "common/UniformRandom.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "content/TableReferenceCheck.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "run/NowSituationData.h"
#include "run/PlayerDataManager.h"
#include "run/SavedRunConversion.h"

namespace fs = std::filesystem;

namespace {
// Reads in binary so the bytes reach the parsers unchanged. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}

// The member initialisers read the files when the struct is constructed, which lets the parsing
// benchmarks work from memory.
struct TableTexts {
  std::string situations = ReadFile(Resources::TextPath("XML/Situation/test"));
  std::string characters = ReadFile(Resources::TextPath("XML/CharacterInfo/CharacterInfoDatas"));
  std::string clues = ReadFile(Resources::TextPath("XML/ClueInfo/ClueInfoDatas"));
};

// Loaded on the first call and shared from then on. Both parsing benchmarks go through here, which
// is what gives them identical input.
const TableTexts& Texts() {
  static const TableTexts texts;
  return texts;
}

// One set of tables for the whole process. Its static lifetime keeps the address handed to
// UserDataManager valid in every fixture.
const ParseDataManager& Tables() {
  static const ParseDataManager tables;
  return tables;
}

// ---- table load ----------------------------------------------------------------------------

void BM_BareParse(benchmark::State& state) {
  const TableTexts& t = Texts();
  for (auto _ : state) {
    for (const std::string* text : {&t.situations, &t.characters, &t.clues}) {
      // A new document per text means that building and freeing the tree are both timed, as they
      // are for the tables in BM_TableLoad.
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_buffer(text->data(), text->size()));
    }
  }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

// Hands the parsers the texts already in memory, so that reading the files does not weigh on the
// comparison with the bare parse.
ParseDataManager LoadTexts(const TableTexts& t) {
  return ParseDataManager(std::make_unique<SituationDataParser>("test.xml", t.situations),
                          std::make_unique<CharacterInfoDataParser>("characters.xml", t.characters),
                          std::make_unique<ClueInfoDataParser>("clues.xml", t.clues));
}

void BM_TableLoad(benchmark::State& state) {
  for (auto _ : state) {
    // The tables are destroyed at the end of each iteration, so their teardown is part of the
    // figure.
    ParseDataManager tables = LoadTexts(Texts());
    benchmark::DoNotOptimize(tables.situationDataParser.get());
  }
}
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMicrosecond);

// What the game does before its window opens: the load and the check across the tables.
void BM_TableLoadChecked(benchmark::State& state) {
  for (auto _ : state) {
    ParseDataManager tables = LoadTexts(Texts());
    // This call is the only difference from BM_TableLoad, so the ratio of the two shows its cost:
    // 1.10 x means the check adds a tenth to the load.
    TableReferenceCheck::Require(tables);
    benchmark::DoNotOptimize(tables.situationDataParser.get());
  }
}
BENCHMARK(BM_TableLoadChecked)->Unit(benchmark::kMicrosecond);

// ---- Save() --------------------------------------------------------------------------------

// A store that records the writes of one Save(), to replay them in the bare programs.
class RecordingStore final : public KeyValueStore {
 public:
  // Reads answer zero or empty and HasKey says no, so code running on this store sees an empty
  // profile whatever was written before.
  int GetInt(std::string_view) override { return 0; }
  float GetFloat(std::string_view) override { return 0; }
  std::string GetString(std::string_view) override { return {}; }
  bool HasKey(std::string_view) override { return false; }
  Stored Read(std::string_view) override { return {}; }
  // Only integer writes are kept, in call order. A key written twice stays as two entries, and a
  // value saved through another setter would be missing from the replays.
  void SetInt(std::string_view k, int v) override { writes.emplace_back(std::string(k), v); }
  void SetFloat(std::string_view, float) override {}
  void SetString(std::string_view, std::string_view) override {}
  void DeleteKey(std::string_view) override {}
  void DeleteAll() override {}
  std::vector<std::pair<std::string, int>> writes;

 protected:
  void BeginBatch() override {}
  // Reports success so that a batch counts as committed, although nothing is stored.
  bool EndBatch() override { return true; }
};

// The process id keeps two benchmark processes apart. Each call creates the folder again if it is
// gone, so callers need no set-up step.
fs::path BenchDir() {
  const fs::path dir = fs::temp_directory_path() / ("li-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// A mid-run state: three deaths, a few days in.
struct SaveFixture {
  // The store comes in by reference and must outlive the fixture; the callers declare it first for
  // that reason.
  explicit SaveFixture(KeyValueStore& store) : userData(store, &Tables()), saveMng(store) {
    playerData.dayCnt = 9;
    playerData.nextDieDay = 12;
    // Created here because it needs both userData and random, and it must exist before the deaths
    // below can be applied.
    cast = std::make_unique<CharacterManager>(userData, random);
    for (int id : {4, 7, 9}) cast->KillCharacter(id);
    next.location = {5, 1, 2};
    before = {5, 1, 1};
    saveMng.isPlaying = true;
  }
  // The run after answer i: gauges, day and position move as they do in play. (SQLite skips a
  // write whose bytes equal the stored ones, so a save of an unchanged run would flush nothing.)
  void Answer(int i) {
    // The modulus keeps each gauge within 0 to 100, and the step of 7 changes every gauge from one
    // answer to the next. Answer 10 gives 70, 83, 96 and 8 in the order of kStateOrder.
    for (int k = 0; k < 4; ++k) playerData.stateNumDic[kStateOrder[k]] = (i * 7 + k * 13) % 101;
    playerData.dayCnt = 9 + i;
    next.location = {5, i % 3, i % 5};
    // Adding 2 modulo 3 and 4 modulo 5 steps back by one, so this is the position the previous
    // answer moved to: for i = 4, next is {5, 1, 4} and before is {5, 0, 3}, which was next for i
    // = 3.
    before = {5, (i + 2) % 3, (i + 4) % 5};
    choice = i % 2 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT;
  }
  // Gathers the separate pieces of run state into one saved run before the manager writes it.
  // Answer only changes memory; this is the step that reaches the store.
  void Save() { saveMng.Save(MakeSavedRun(playerData, next, choice, before, *cast, random)); }
  UniformRandom random{3};
  PlayerDataManager playerData;
  UserDataManager userData;
  PlayingDataSaveManager saveMng;
  std::unique_ptr<CharacterManager> cast;
  NowSituationData next;
  SituationLocation before;
  eCardChoiceStateType choice = TYPE_CHOICESSTATE_NONE;
};

using Writes = std::vector<std::pair<std::string, int>>;
// The save benchmark and the replays wrap at this same count, so they go through the same states
// in the same order.
constexpr int kSaveStates = 1000;

// The writes of Save() after each of kSaveStates answers, for the bare programs to replay.
const std::vector<Writes>& SaveWrites() {
  // Recorded on the first call and reused afterwards. The replay benchmarks ask for it before
  // their timed loops, which keeps the recording out of their figures.
  static const std::vector<Writes> all = [] {
    RecordingStore recorder;
    SaveFixture fixture(recorder);
    std::vector<Writes> states;
    for (int i = 0; i < kSaveStates; ++i) {
      fixture.Answer(i);
      // Clearing just before Save drops whatever the fixture's construction or the previous state
      // wrote, so each entry holds the writes of exactly one save.
      recorder.writes.clear();
      fixture.Save();
      states.push_back(recorder.writes);
    }
    return states;
  }();
  return all;
}

void BM_Save(benchmark::State& state) {
  const fs::path dir = BenchDir() / "save";
  // The library may call this function several times, for repetitions and to find an iteration
  // count. Removing the folder makes each call start from an empty store.
  fs::remove_all(dir);
  ProfileStore store(dir);
  SaveFixture fixture(store);
  int i = 0;
  for (auto _ : state) {
    // Advancing the state is timed along with the save, as is building the saved run; the bare
    // replays have neither cost.
    fixture.Answer(i++ % kSaveStates);
    fixture.Save();
  }
  // The number of integer writes in the first recorded state, shown beside the time so that a
  // change in the size of a save is noticed.
  state.counters["keys"] = static_cast<double>(SaveWrites()[0].size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// The same keys written with SQLite directly, with the store's pragmas and schema.
struct BareDb {
  explicit BareDb(const fs::path& path) {
    // SQLite creates a missing database file but not its folder, so the folder has to exist before
    // the open.
    fs::create_directories(path.parent_path());
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(
        db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    // Prepared once, so the replays do not parse SQL for each key, and only after the table
    // exists, because preparing resolves its name. The upsert lets later states overwrite the keys
    // of earlier ones.
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &set, nullptr);
  }
  ~BareDb() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has an
    // unfinalised statement.
    sqlite3_finalize(set);
    sqlite3_close(db);
  }
  // Opens no transaction itself, so the caller decides the cost: between BEGIN and COMMIT all keys
  // share one commit, while outside them each key commits alone.
  void Write(const Writes& writes) {
    for (const auto& [key, value] : writes) {
      // SQLITE_STATIC makes SQLite use the key's bytes without copying them, so `writes` must stay
      // unchanged until the step is done.
      sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(set, 2, value);
      sqlite3_step(set);
      // A stepped statement has to be reset before new values can be bound for the next key.
      sqlite3_reset(set);
    }
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* set = nullptr;
};

void BM_BareTransaction(benchmark::State& state) {
  const auto& writes = SaveWrites();
  const fs::path dir = BenchDir() / "bare";
  fs::remove_all(dir);
  BareDb db(dir / "bare.sqlite");
  int i = 0;
  for (auto _ : state) {
    // IMMEDIATE takes the write lock at once rather than at the first insert. BEGIN and COMMIT are
    // inside the timing because they are part of what a save costs.
    sqlite3_exec(db.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    db.Write(writes[static_cast<std::size_t>(i++ % kSaveStates)]);
    sqlite3_exec(db.db, "COMMIT", nullptr, nullptr, nullptr);
  }
}
BENCHMARK(BM_BareTransaction)->Unit(benchmark::kMicrosecond);

void BM_AutocommitPerKey(benchmark::State& state) {
  const auto& writes = SaveWrites();
  const fs::path dir = BenchDir() / "auto";
  fs::remove_all(dir);
  BareDb db(dir / "auto.sqlite");
  int i = 0;
  // No BEGIN here, so a state of 30 keys would take 30 commits. The gap to BM_Save shows what
  // batching gains.
  for (auto _ : state) db.Write(writes[static_cast<std::size_t>(i++ % kSaveStates)]);
}
BENCHMARK(BM_AutocommitPerKey)->Unit(benchmark::kMicrosecond);

// ---- answers -------------------------------------------------------------------------------

// One situation-card answer: the turn step with its save into an in-memory store.
void BM_Answer(benchmark::State& state) {
  const ParseDataManager& tables = Tables();
  // The fixed seed starts every call of this benchmark from the same random state.
  UniformRandom random(11);
  SimBot bot(SimPolicy::Random, random);
  auto store = std::make_unique<MemoryKeyValueStore>();
  UserDataManager::SeedProfile(*store, 1, true);
  UserDataManager userData(*store, &tables);
  PlayerDataManager playerData;
  PlayingDataSaveManager saveMng(*store);
  HeadlessTable table(RunWorld{tables, userData, playerData, saveMng, random});
  table.StartRun();
  for (auto _ : state) {
    // Special cards and run ends are played outside the timing.
    while (!table.card() || table.card()->kind != TYPE_CARD_PLAYING) {
      // Pausing keeps this set-up out of the figure. The surrounding loop repeats because one
      // special card can be followed by another, or by the end of the run.
      state.PauseTiming();
      // A null card means the run is over: its result screens must be finished before the next run
      // starts. This test also guards the dereference in the other branch.
      if (!table.card()) {
        table.FinishResultScreens();
        table.StartRun();
      } else {
        table.Answer(bot.Choose(*table.card(), playerData));
      }
      state.ResumeTiming();
    }
    // The loop above guarantees a playing card here. The bot's choice is timed together with the
    // answer.
    table.Answer(bot.Choose(*table.card(), playerData));
  }
}
BENCHMARK(BM_Answer)->Unit(benchmark::kMicrosecond);

void BM_SimulatedRuns(benchmark::State& state) {
  SimOptions options;
  options.runs = 200;
  options.seed = 5;
  long long answers = 0;
  for (auto _ : state) {
    const SimReport report = RunSimulation(Tables(), options);
    answers += report.totalAnswers;
    // Every iteration plays 200 runs from another seed (5, 6, 7 and so on), so the figure does not
    // rest on one set of runs. A new call starts at 5 again.
    ++options.seed;
  }
  // kIsRate divides the total by the measured time, so the counter reads as answers per second
  // whatever the number of iterations.
  state.counters["answers_per_sec"] =
      benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedRuns)->Unit(benchmark::kMillisecond);

// One SQLite commit of one key: the cost a transaction adds, mostly the flush of the log.
void BM_CommitOneKey(benchmark::State& state) {
  const fs::path dir = BenchDir() / "commit";
  fs::remove_all(dir);
  BareDb db(dir / "commit.sqlite");
  std::vector<std::pair<std::string, int>> one = {{"playingdata_dayCnt", 1}};
  for (auto _ : state) {
    // The value changes each time so that every commit has a new row to write; see the note on
    // SaveFixture::Answer.
    ++one[0].second;
    db.Write(one);
  }
}
BENCHMARK(BM_CommitOneKey)->Unit(benchmark::kMicrosecond);

// Keeps each run's median time per iteration, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean and the deviation;
      // of those only the median is kept. Plain runs pass too, so a call without repetitions still
      // fills the summary, and a later report under the same name replaces the earlier one.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // The bare function name, without suffixes for arguments or repetitions, is what main looks
      // up.
      const std::string& name = run.run_name.function_name;
      // The adjusted time is per iteration in the benchmark's own unit. Converting to seconds
      // makes benchmarks with different units comparable: 250 us becomes 0.00025.
      timeSec[name] = run.GetAdjustedRealTime() * UnitSeconds(run.time_unit);
      // Keys take the form "BM_SimulatedRuns/answers_per_sec", so equal counter names in two
      // benchmarks do not collide.
      for (const auto& [counterName, counter] : run.counters)
        counters[name + "/" + counterName] = counter.value;
    }
    // The base class still prints the usual console table; without this call only the summary
    // would appear.
    ConsoleReporter::ReportRuns(runs);
  }
  static double UnitSeconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      // Covers kSecond, whose factor is 1.
      default: return 1.0;
    }
  }
  // Seconds per iteration by benchmark name. A benchmark that was filtered out has no entry.
  std::map<std::string, double> timeSec;
  std::map<std::string, double> counters;
};
}  // namespace

int main(int argc, char** argv) {
  // Freed memory stays in the process, so no benchmark pays page faults that its baseline does
  // not (a large parse would otherwise map and unmap its buffers on every iteration).
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  // Without options: five interleaved repetitions of each, summarised by their medians.
  std::vector<char*> args(argv, argv + argc);
  // Named strings rather than temporaries, because args stores pointers into them that must stay
  // valid while the library parses its options.
  std::string reps = "--benchmark_repetitions=5",
              interleave = "--benchmark_enable_random_interleaving=true",
              aggregates = "--benchmark_report_aggregates_only=true";
  // Any option given by the user switches off all three defaults, so a call with only a filter
  // runs without the repetitions.
  if (argc == 1) args.insert(args.end(), {reps.data(), interleave.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  // Removes the options it recognises from args and lowers count to match.
  benchmark::Initialize(&count, args.data());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code ec;
  // Runs once the benchmarks have closed their databases. The error code form keeps a failed
  // removal from throwing and losing the summary.
  fs::remove_all(BenchDir(), ec);

  // These measurements do their own timing outside the library, so its filter and repetition
  // options do not affect them.
  const FrameFigures frames = MeasureFrames(2000);
  const GameSceneFigures scene = MeasureGameScene(600);
  // Split into four rounds, this plays 100 answers per round on each store.
  const AnswerFrameFigures answerFrames = MeasureAnswerFrames(400);
  auto& t = reporter.timeSec;
  // Checks for both names before indexing, since indexing a map would add the missing entry. A
  // benchmark that was filtered out gives 0; otherwise 300 us against 120 us gives 2.5.
  const auto ratio = [&t](const char* a, const char* b) {
    return t.count(a) && t.count(b) && t[b] > 0 ? t[a] / t[b] : 0.0;
  };
  std::printf("\n");
  std::printf("table_load_vs_bare_parse: %.2f x\n", ratio("BM_TableLoad", "BM_BareParse"));
  std::printf("table_check_vs_load: %.2f x\n", ratio("BM_TableLoadChecked", "BM_TableLoad"));
  std::printf("save_vs_bare_txn: %.2f x\n", ratio("BM_Save", "BM_BareTransaction"));
  std::printf("autocommit_vs_save: %.1f x\n", ratio("BM_AutocommitPerKey", "BM_Save"));
  std::printf("commit_one_key_us: %.1f us\n",
              t.count("BM_CommitOneKey") ? t["BM_CommitOneKey"] * 1e6 : 0.0);
  std::printf("answer_us: %.2f us\n", t.count("BM_Answer") ? t["BM_Answer"] * 1e6 : 0.0);
  std::printf("frame_update_us_median: %.1f us\n", frames.medianUs);
  std::printf("frame_update_us_p99: %.1f us\n", frames.p99Us);
  std::printf("frame_update_vs_bare_iterate: %.1f x\n", frames.vsBareIterate);
  if (scene.ok) {
    std::printf("game_update_us_median: %.1f us\n", scene.updateMedianUs);
    std::printf("game_update_us_p99: %.1f us\n", scene.updateP99Us);
    std::printf("game_update_vs_bare_step: %.1f x\n", scene.updateVsBareStep);
    std::printf("game_render_ms_median: %.2f ms\n", scene.renderMedianMs);
    std::printf("game_render_vs_clear_present: %.1f x\n", scene.renderVsClearPresent);
    std::printf("game_frames_over_16ms: %d of %d (%d answers)\n", scene.framesOver16ms,
                scene.frames, scene.answers);
  } else {
    std::printf("game_update_us_median: skipped (no headless screen)\n");
  }
  // Indexing adds a zero when the simulation benchmark did not run, so the line then reads 0.
  std::printf("sim_answers_per_sec: %.0f answers/s\n",
              reporter.counters["BM_SimulatedRuns/answers_per_sec"]);
  // A second pass at 1080 by 1920. If it fails, its lines are simply absent, unlike the first
  // scene, which prints a skipped line.
  const GameSceneFigures phone = MeasureGameScene(600, {1080, 1920, false});
  if (phone.ok) {
    std::printf("game_render_ms_median_1080: %.2f ms (framebuffer acceleration off)\n",
                phone.renderMedianMs);
    std::printf("game_render_vs_clear_present_1080: %.1f x\n", phone.renderVsClearPresent);
    std::printf("game_frames_over_16ms_1080: %d of %d (%d answers)\n", phone.framesOver16ms,
                phone.frames, phone.answers);
    std::printf("game_frames_composing_1080: %d of %d\n", phone.framesComposing, phone.frames);
  }
  const GameSceneFigures collection = MeasureGameScene(600, {1080, 1920, false, true, true});
  if (collection.ok) {
    std::printf("collection_render_ms_median_1080: %.2f ms (the islanders' grid scrolled)\n",
                collection.renderMedianMs);
    std::printf("collection_frames_over_16ms_1080: %d of %d\n", collection.framesOver16ms,
                collection.frames);
    std::printf("collection_render_vs_clear_present_1080: %.1fx\n",
                collection.renderVsClearPresent);
  }
  // Differs from the collection pass only in leaving the last field at its default, and from the
  // phone pass in setting the fourth.
  const GameSceneFigures islanders = MeasureGameScene(600, {1080, 1920, false, true});
  if (islanders.ok) {
    std::printf("game_render_ms_median_1080_islanders: %.2f ms\n", islanders.renderMedianMs);
    std::printf("game_frames_over_16ms_1080_islanders: %d of %d (%d answers)\n",
                islanders.framesOver16ms, islanders.frames, islanders.answers);
    std::printf("game_frames_composing_1080_islanders: %d of %d\n", islanders.framesComposing,
                islanders.frames);
  }
  const StartFigures start = MeasureStart(7);
  if (start.ok) {
    std::printf("coldstart_ms_median: %.1f ms\n", start.coldstartMs);
    std::printf("coldstart_bare_sdl_ms_median: %.1f ms\n", start.bareMs);
    std::printf("coldstart_vs_bare_sdl: %.2f x\n", start.coldstartVsBare);
    std::printf("first_card_ms_median: %.1f ms\n", start.firstCardMs);
    std::printf("rss_first_card_mb: %.1f MiB\n", start.rssFirstCardMb);
    std::printf("texture_mb_first_card: %.1f MiB\n", start.textureMbFirstCard);
    std::printf("rss_growth_50_500_mb: %.1f MiB\n", start.rssGrowthMb);
  } else {
    // The problem text takes the place of the figures, so a reader of the output can tell a failed
    // start measurement from a slow one.
    std::printf("coldstart_ms_median: skipped (%s)\n", start.problem.c_str());
  }
  if (answerFrames.ok) {
    // Works on the measured figures directly, with the same zero guard as `ratio`: 3.0 ms on disk
    // against 1.5 ms in memory gives 2.0.
    const auto vs = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("answer_frame_ms_median: %.2f ms (%d frames)\n", answerFrames.diskMedianMs,
                answerFrames.diskFrames);
    std::printf("answer_frame_ms_p99: %.2f ms (max %.2f ms)\n", answerFrames.diskP99Ms,
                answerFrames.diskMaxMs);
    std::printf("answer_frame_memory_ms_median: %.2f ms (%d frames)\n", answerFrames.memoryMedianMs,
                answerFrames.memoryFrames);
    std::printf("answer_frame_memory_ms_p99: %.2f ms\n", answerFrames.memoryP99Ms);
    std::printf("answer_frame_vs_memory_median: %.1f x\n",
                vs(answerFrames.diskMedianMs, answerFrames.memoryMedianMs));
    std::printf("answer_frame_vs_memory_p99: %.1f x\n",
                vs(answerFrames.diskP99Ms, answerFrames.memoryP99Ms));
  } else {
    std::printf("answer_frame_ms_median: skipped (the game could not be played headless)\n");
  }
  // Skipped measurements still end in success, so a script has to look at the summary lines rather
  // than the exit code.
  return 0;
}
