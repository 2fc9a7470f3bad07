// tessary_bench: the program against a plain Qt Widgets baseline of its shape, in alternating
// pairs on a private X session (Xvfb and openbox), input through XTEST, the end of each action
// through DAMAGE. Prints one Markdown table of medians, ratios and interquartile ranges.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchdeck.h"
#include "cases.h"
#include "table.h"

namespace {

// The zeros stand when /proc/loadavg can't be opened, giving "0.00 0.00 0.00" rather than an
// error.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double one = 0, five = 0, fifteen = 0;
  in >> one >> five >> fifteen;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
  return text;
}

// A fresh folder under the system's temporary folder; its name holds only characters the
// benchmark can type into a file dialog.
std::string MakeWorkFolder() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string. An empty
  // result tells the caller that no folder was made.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessary-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// Adds one run's figures to the program's or the baseline's column. Rows are indexed by Measure,
// so they must be built in that order. A run that failed midway still contributes the measures it
// finished, so the columns can differ in length.
void Collect(const RunResult& result, std::vector<TableRow>& rows, bool program) {
  for (int m = 0; m < kMeasureCount; ++m) {
    if (!result.values[m]) continue;
    (program ? rows[m].program : rows[m].baseline).push_back(*result.values[m]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Runs Tessary and a plain Qt Widgets baseline of its shape in alternating pairs "
      "on a private X session and prints their figures as one table.");
  std::string program = TESSARY_PROGRAM;
  std::string baseline = TESSARY_BASELINE;
  int pairs = 12;
  int idleSeconds = 5;
  int quietMs = 200;
  int display = 90;
  bool keep = false;
  bool trace = false;
  app.add_option("--program", program, "The program to measure")->check(CLI::ExistingFile);
  app.add_option("--baseline", baseline, "The baseline to compare with")->check(CLI::ExistingFile);
  app.add_option("--pairs", pairs, "Runs of each, alternating")->check(CLI::Range(1, 1000));
  app.add_option("--idle", idleSeconds, "Seconds of idle time counted for wake-ups")
      ->check(CLI::Range(1, 600));
  app.add_option("--quiet", quietMs, "Milliseconds without a change that end an action")
      ->check(CLI::Range(20, 5000));
  app.add_option("--display", display, "The first X display number to try")
      ->check(CLI::Range(1, 10000));
  app.add_flag("--keep", keep, "Keep the work folder (logs, settings) for a look");
  app.add_flag("--trace", trace, "Write every change of the windows' pixels to standard error");
  CLI11_PARSE(app, argc, argv);

  // The pages of a program just built count as its dirty memory until they are written back.
  sync();

  const std::string folder = MakeWorkFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "tessary_bench: cannot make a work folder\n");
    return 1;
  }
  const std::string loadBefore = LoadAverage();
  int status = 1;
  {
    auto session = XSession::Start(display, folder);
    if (!session) {
      std::fprintf(stderr, "tessary_bench: cannot start Xvfb and openbox (logs in %s)\n",
                   folder.c_str());
      return 1;
    }
    DamageWatch watch(session->display(), session->windowManagerWindow());
    if (trace) watch.trace(stderr);
    KeyInput keys(session->display());
    if (!watch.available() || !keys.available()) {
      std::fprintf(stderr, "tessary_bench: the X server has no DAMAGE or XTEST extension\n");
      return 1;
    }
    keys.movePointerAway();
    Stage stage{*session, watch, keys};
    std::filesystem::create_directory(folder + "/deck");
    RunSettings settings{folder + "/deck/deck19.tcf",
                         {},
                         folder + "/runs",
                         std::chrono::milliseconds(quietMs),
                         std::chrono::seconds(idleSeconds)};
    if (!WriteBenchDeck(settings.deck)) {
      std::fprintf(stderr, "tessary_bench: cannot write %s\n", settings.deck.c_str());
      return 1;
    }
    settings.pageLetters = PageLetters(settings.deck);

    // A first run of each, not counted, fills the file cache and tells the main window's size,
    // which the baseline then takes.
    int run = 0;
    Subject tessary{program, {}};
    RunResult warm = RunOnce(stage, tessary, settings, run++);
    if (!warm.error.empty()) {
      std::fprintf(stderr, "tessary_bench: %s: %s (logs in %s)\n", program.c_str(),
                   warm.error.c_str(), folder.c_str());
      return 1;
    }
    Subject plain{baseline,
                  {"--size", std::to_string(warm.width) + "x" + std::to_string(warm.height)}};
    RunResult warmBaseline = RunOnce(stage, plain, settings, run++);
    if (!warmBaseline.error.empty()) {
      std::fprintf(stderr, "tessary_bench: %s: %s (logs in %s)\n", baseline.c_str(),
                   warmBaseline.error.c_str(), folder.c_str());
      return 1;
    }

    std::vector<TableRow> rows;
    for (int m = 0; m < kMeasureCount; ++m)
      rows.push_back({MeasureName(Measure(m)), MeasureUnit(Measure(m)), {}, {}});
    int failures = 0;
    for (int pair = 1; pair <= pairs; ++pair) {
      std::fprintf(stderr, "pair %d of %d\n", pair, pairs);
      for (bool isProgram : {true, false}) {
        RunResult result = RunOnce(stage, isProgram ? tessary : plain, settings, run++);
        if (!result.error.empty()) {
          ++failures;
          std::fprintf(stderr, "  %s run %d: %s\n", isProgram ? "program" : "baseline", run - 1,
                       result.error.c_str());
        }
        Collect(result, rows, isProgram);
      }
    }

    std::printf("program: %s\nbaseline: %s (window %dx%d)\n", program.c_str(), baseline.c_str(),
                warm.width, warm.height);
    std::printf(
        "%d pairs on Xvfb %s with openbox; an action ends %d ms without a change; idle "
        "%d s; load average %s before, %s after; %d runs failed\n\n",
        pairs, session->name().c_str(), quietMs, idleSeconds, loadBefore.c_str(),
        LoadAverage().c_str(), failures);
    PrintTable(stdout, rows);
    status = 0;
  }
  if (!keep) std::filesystem::remove_all(folder);
  return status;
}
