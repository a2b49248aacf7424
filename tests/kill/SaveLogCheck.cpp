// save_log_check: the checks of kill_play for logs written by a script.
//   save_log_check --log FILE     follows FILE (the processes' save logs and stderr, between
//                                 SaveLogModel's start and end markers) and prints the tally;
//                                 exits 1 when a resume failed its check or a report was met
//   save_log_check --integrity DB SQLite's integrity check on a copy of DB; exits 1 unless ok
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "kill/SaveLogModel.h"
#include "kill/StoreIntegrity.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CommandLine cli({{"log", "FILE", "check the resumes the log shows"},
                   {"integrity", "DB", "check the store's integrity on a copy"},
                   {"help", "", "this text"}});
  if (!cli.Parse(argc, argv) || cli.Has("help") || cli.Has("log") == cli.Has("integrity")) {
    if (!cli.error().empty()) std::fprintf(stderr, "save_log_check: %s\n", cli.error().c_str());
    std::fprintf(
        stderr, "%s",
        cli.Help("save_log_check", "Checks a save log's resumes or a store's integrity.").c_str());
    return 2;
  }
  if (auto db = cli.Get("integrity")) {
    std::string pattern = (fs::temp_directory_path() / "li_integrity_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("save_log_check: mkdtemp");
      return 2;
    }
    const std::string answer = IntegrityOfCopy(*db, pattern);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    std::printf("integrity=%s\n", answer.c_str());
    return answer == "ok" || answer == "absent" ? 0 : 1;
  }

  std::ifstream in(*cli.Get("log"), std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "save_log_check: cannot read %s\n", cli.Get("log")->c_str());
    return 2;
  }
  SaveLogModel model;
  model.FeedAll(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  for (const std::string& failure : model.failures()) std::printf("FAIL %s\n", failure.c_str());
  const SaveLogModel::Tally& t = model.tally();
  std::printf(
      "processes=%d resumes=%d resumed_before_last=%d lost=%d replayed=%d torn=%d "
      "store_errors=%d unopened=%d corrupt=%d reports=%d\n",
      t.processes, t.resumes, t.resumedBefore, t.lost, t.replayed, t.torn, t.storeErrors,
      t.unopened, t.corrupt, t.reports);
  return t.Failures() > 0 ? 1 : 0;
}
