// A long session on the headless driver: thousands of page turns, then insert and delete cycles
// through the New Card dialog and the Delete question, printing the resident memory before and
// after each. Figures, not a test: what is read is whether memory grows beyond noise.
// Usage: tessary_soak [TURNS] [CYCLES].

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/support/scenario.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

void Report(const char* what, long before, long after, long count) {
  std::fprintf(stderr, "%-22s %8ld   resident KiB before %8ld   after %8ld   growth %+6ld\n", what,
               count, before, after, after - before);
}

}  // namespace

int main(int argc, char** argv) {
  const long turns = argc > 1 ? std::atol(argv[1]) : 3000;
  const long cycles = argc > 2 ? std::atol(argv[2]) : 1000;
  using namespace scenario;
  Scenario s;
  std::vector<Card> cards;
  for (const char* tab : {"Ames", "Baker", "Cole", "Dane", "Eames", "Ford", "Grey", "Hale"})
    cards.push_back({tab, std::string(tab) + " Road 1\nTown"});
  WriteDeckFile(s.path("deck"), cards);
  const int code = s.run({s.path("deck")}, [&] {
    // A first round settles what is allocated once.
    for (int i = 0; i < 50; ++i)
      PageForward();
    long before = ResidentKiB();
    for (long i = 0; i < turns; ++i) {
      if ((i / 20) % 2 == 0) {
        PageForward();
      } else {
        PageBack();
      }
    }
    Report("page turns", before, ResidentKiB(), turns);

    InsertCardThroughDialog("Soak", "warming up");
    ClickTab("Soak");
    Choose(IDM_CARD_DELETE);
    Answer(MBID_YES);
    before = ResidentKiB();
    for (long i = 0; i < cycles; ++i) {
      InsertCardThroughDialog("Soak", "cycle " + std::to_string(i));
      ClickTab("Soak");
      Choose(IDM_CARD_DELETE);
      Answer(MBID_YES);
    }
    Report("insert/delete cycles", before, ResidentKiB(), cycles);
    Close();
    Answer(MBID_NO);
  });
  return code;
}
