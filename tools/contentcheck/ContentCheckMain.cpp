// content-check: loads the three tables with the game's own parsers and checks every rule the
// game relies on, and that every text fits the widget that shows it. One line per finding,
// naming the file, the row and the element; exit status 1 on any error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "content/ContentError.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "engine/sdl/TextMeasure.h"
#include "tools/contentcheck/AnswerRules.h"
#include "tools/contentcheck/ContentRules.h"
#include "tools/contentcheck/TextFit.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CommandLine cli({
      {"resources", "DIR", "an Assets/Resources-shaped folder (default: the game's own)"},
      {"font", "FILE", "the game's font (default: the build's copy of NanumGothicBold)"},
      {"help", "", "show this help"},
  });
  const std::string summary = "Checks the situation, character and clue tables.";
  if (!cli.Parse(argc, argv)) {
    std::fprintf(stderr, "content-check: %s\n\n%s", cli.error().c_str(),
                 cli.Help("content-check", summary).c_str());
    return 2;
  }
  if (cli.Has("help")) {
    std::printf("%s", cli.Help("content-check", summary).c_str());
    return 0;
  }
  if (auto dir = cli.Get("resources")) Resources::SetRoot(*dir);
  std::vector<ContentFinding> findings;
  AnswerStats answers;
  try {
    const ParseDataManager tables{ParseDataManager::Unchecked{}};  // every error is listed below
    findings = ContentRules::Check(tables, &answers);
    TextMeasure measure(cli.Get("font") ? fs::path(*cli.Get("font")) : Resources::GameFont());
    if (!measure.ok()) {
      std::fprintf(stderr, "content-check: cannot open the game's font (use --font)\n");
      return 2;
    }
    for (ContentFinding& f : TextFit::Check(tables, measure)) findings.push_back(std::move(f));
  } catch (const ContentError& e) {
    std::printf("error: %s\n", e.what());
    std::printf("content-check: the tables do not load\n");
    return 1;
  }
  int errors = 0, warnings = 0;
  for (const ContentFinding& f : findings) {
    std::printf("%s: %s: %s\n", f.error ? "error" : "warning", f.where.c_str(), f.what.c_str());
    (f.error ? errors : warnings)++;
  }
  if (answers.cards > 0)
    std::printf(
        "content-check: %d cards; %d branch (both answers go on, to different talks); "
        "%d (%.1f%%) have one answer at least as good on every gauge\n",
        answers.cards, answers.branching, answers.dominated,
        100.0 * answers.dominated / answers.cards);
  std::printf("content-check: %d errors, %d warnings\n", errors, warnings);
  return errors > 0 ? 1 : 0;
}
