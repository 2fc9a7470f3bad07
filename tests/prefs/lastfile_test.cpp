// The file last used comes back at the next start: one run saves or opens a deck and ends
// through its own close; a second start, in a process of its own with the same user profile and
// no argument, shows that deck again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/support/ownprocess.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

constexpr char kConfigVariable[] = "TESSARY_NEXTSTART_CONFIG";
constexpr char kReportVariable[] = "TESSARY_NEXTSTART_REPORT";

// The second start: the first run's profile, no argument; reports the title and the tabs.
const bool kReportsWhatItShows = RegisterOwnProcessTest("NextStart", "ReportsWhatItShows", [] {
  const char* config = std::getenv(kConfigVariable);
  const char* reportPath = std::getenv(kReportVariable);
  ASSERT_TRUE(config && reportPath);
  Scenario s;
  ::setenv("XDG_CONFIG_HOME", config, 1);
  s.run({}, [&] {
    std::string report = Title() + "\n";
    for (const std::string& tab : Tabs())
      report += tab + "\n";
    WriteBytes(reportPath, report);
    Close();
  });
});

struct FirstRun {
  const char* name;
  bool deckOnTheCommandLine;  // "deck", else no argument
  USHORT command;             // 0: none; Save as to "saved" or Open of "other"
};

void PrintTo(const FirstRun& run, std::ostream* os) {
  *os << run.name;
}

class LastFile : public ::testing::TestWithParam<FirstRun> {};

TEST_P(LastFile, IsOpenedAtTheNextStart) {
  const FirstRun& first = GetParam();
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Ames", "1 Road"}});
  WriteDeckFile(s.path("other"), {{"Bell", "2 Lane"}});
  std::vector<std::string> arguments;
  if (first.deckOnTheCommandLine) arguments.push_back(s.path("deck"));
  std::string expected = s.path("deck");
  int code = s.run(arguments, [&] {
    if (first.command == IDM_FILE_SAVEAS) {
      InsertCardThroughDialog("Cole", "3 Hill");
      ChooseAndPickFile(IDM_FILE_SAVEAS, s.path("saved"));
      expected = s.path("saved");
    } else if (first.command == IDM_FILE_OPEN) {
      ChooseAndPickFile(IDM_FILE_OPEN, s.path("other"));
      expected = s.path("other");
    }
    Close();
    if (!ProgramEnded()) Answer(MBID_NO);  // whether a saved deck still counts as changed
    EXPECT_TRUE(ProgramEnded());
  });
  ASSERT_EQ(code, 0);

  std::string reportPath = s.path("report");
  ASSERT_EQ(RunTestInOwnProcess("NextStart.ReportsWhatItShows",
                                {{kConfigVariable, s.path("")}, {kReportVariable, reportPath}},
                                s.path("next.log")),
            0)
      << ReadBytes(s.path("next.log"));
  std::string tabs;
  for (const Card& card : DeckInFile(expected))
    tabs += "~" + card.tab.substr(0, 1) + "\n" + card.tab + "\n";
  EXPECT_EQ(ReadBytes(reportPath), "Tessary - " + expected + "\n" + tabs);
}

INSTANTIATE_TEST_SUITE_P(Runs, LastFile,
                         ::testing::Values(FirstRun{"NamedOnTheCommandLine", true, 0},
                                           FirstRun{"SavedUnderAName", false, IDM_FILE_SAVEAS},
                                           FirstRun{"Opened", true, IDM_FILE_OPEN}),
                         [](const ::testing::TestParamInfo<FirstRun>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace scenario
