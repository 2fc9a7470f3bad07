// Runs Tessary and the minimal Qt Widgets baseline the same way, several times each, and prints
// side by side: the time from start to the main window's first paint, the private memory one
// second after it, and the time from a page-turn input to the new card's notes being painted.
// Usage: tessary_startbench [RUNS]. Without a display it uses Qt's offscreen platform.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "childprocess.h"
#include "sampledeck.h"

namespace {

// One run's figures, handed back by RunOnce only when the paint and turn reports all arrived.
struct Figures {
  double firstPaintMs = 0;
  double privateMiB = 0;
  double turnMs = 0;
};

// Skips other lines until the named one and returns its number: "bench: first-paint 5000" gives
// 5000. The 20 seconds apply to each line, not to the whole wait. Skipped lines are gone, so names
// must be awaited in the order the child prints them.
std::optional<long long> Await(ChildProcess& child, const std::string& name) {
  const std::string prefix = "bench: " + name + " ";
  while (auto line = child.readLine(std::chrono::seconds(20))) {
    if (line->starts_with(prefix)) return std::stoll(line->substr(prefix.size()));
  }
  return std::nullopt;
}

// Each early return destroys the child object, which kills the program, so a failed run does not
// overlap the next.
std::optional<Figures> RunOnce(const std::string& program, const std::vector<std::string>& args,
                               const std::vector<std::string>& env) {
  // Read before the fork, so creating the process counts towards the start-up time.
  long long start = MonotonicNs();
  ChildProcess child(program, args, env);
  if (!child.started()) return std::nullopt;
  auto painted = Await(child, "first-paint");
  if (!painted) return std::nullopt;
  Figures f;
  f.firstPaintMs = static_cast<double>(*painted - start) / 1e6;
  // On Linux steady_clock counts from the same origin as CLOCK_MONOTONIC, so the child's stamp
  // plus one second serves directly as the wake-up time. A report read late shortens the sleep
  // instead of delaying the sample.
  std::this_thread::sleep_until(
      std::chrono::steady_clock::time_point(std::chrono::nanoseconds(*painted + 1000000000LL)));
  f.privateMiB = static_cast<double>(child.privateKiB()) / 1024.0;
  auto input = Await(child, "turn-input");
  auto turned = input ? Await(child, "turn-painted") : std::nullopt;
  if (!turned) return std::nullopt;
  f.turnMs = static_cast<double>(*turned - *input) / 1e6;
  return f;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // An even count gives the upper of the two middle values: 3, 5, 8, 9 gives 8.
  return values[values.size() / 2];
}

void Report(const char* name, const std::vector<Figures>& runs) {
  std::vector<double> paint, memory, turn;
  for (const Figures& f : runs) {
    paint.push_back(f.firstPaintMs);
    memory.push_back(f.privateMiB);
    turn.push_back(f.turnMs);
  }
  std::printf("%-10s %5zu %22.1f %22.1f %22.2f\n", name, runs.size(), Median(paint), Median(memory),
              Median(turn));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  // The process id keeps the folders of simultaneous benchmarks apart.
  std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("tessary-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(work / "config");
  std::string deck = (work / "deck.tcf").string();
  if (!WriteSampleDeck(deck, SampleCards())) {
    std::fprintf(stderr, "cannot write %s\n", deck.c_str());
    return 1;
  }
  // The separate settings folder keeps the user's own out of the figures. It is shared by all
  // runs, so settings saved by one are there for the next.
  std::vector<std::string> env{"TESSARY_BENCH_PROBE=1",
                               "XDG_CONFIG_HOME=" + (work / "config").string()};
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr)
    env.push_back("QT_QPA_PLATFORM=offscreen");
  // env starts with two entries, so a third means the offscreen platform was added above.
  std::printf("platform: %s; %d runs each; medians\n",
              platform != nullptr ? platform : (env.size() > 2 ? "offscreen" : "desktop"), runs);
  std::printf("%-10s %5s %22s %22s %22s\n", "program", "runs", "start to paint (ms)",
              "private memory (MiB)", "page turn (ms)");
  struct Subject {
    const char* name;
    std::string program;
    std::vector<std::string> args;
  };
  for (const Subject& s :
       {Subject{"tessary", TESSARY_PROGRAM, {deck}}, Subject{"baseline", TESSARY_BASELINE, {}}}) {
    std::vector<Figures> results;
    for (int i = 0; i < runs; ++i) {
      // A failed run is left out of the medians, and the runs column then shows the smaller count.
      if (auto f = RunOnce(s.program, s.args, env)) results.push_back(*f);
    }
    if (results.empty())
      std::printf("%-10s failed: no figures (is %s built and does it start?)\n", s.name,
                  s.program.c_str());
    else
      Report(s.name, results);
  }
  std::filesystem::remove_all(work);
  return 0;
}
