// The installed program's command line: its own options, answered before any window exists, and
// the card file it is started on.

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cards/cardfile.h"

namespace {

struct Outcome {
  int code;
  std::string out;
};

constexpr const char* kWithErrors = "2>&1";

// A program that starts where it should have refused or answered is ended after this long. In the
// foreground, timeout hands a signal it gets to the program once; otherwise it signals the whole
// group as well, and the program takes the second signal for an impatient user's.
constexpr const char* kUnlessItEnds = "timeout --foreground 20 ";

// Runs the program with these options and redirections (by default, standard error is dropped).
Outcome RunTessary(const std::string& options, const char* redirections = "2>/dev/null") {
  std::string command = std::string(kUnlessItEnds) + TESSARY_BINARY_DIR + "/app/tessary " +
                        options + " " + redirections;
  Outcome outcome{-1, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 256> chunk;
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
    outcome.out.append(chunk.data(), n);
  int status = ::pclose(pipe);
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Program, HelpAndVersionAnswerOnStandardOutput) {
  Outcome help = RunTessary("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: tessary [OPTION]... [CARD-FILE]\n", 0), 0u) << help.out;
  Outcome version = RunTessary("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("tessary ") + TESSARY_VERSION + "\n");
}

TEST(Program, AnAnswerThatCannotBeWrittenIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    Outcome outcome = RunTessary(option, "2>&1 >/dev/full");
    EXPECT_EQ(outcome.code, 1) << option;
    EXPECT_EQ(outcome.out, "tessary: write error: No space left on device\n") << option;
  }
}

TEST(Program, AnUnknownDriverIsRefused) {
  Outcome outcome = RunTessary("--driver=nonesuch", kWithErrors);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "tessary: unknown driver 'nonesuch'\n");
}

// A word the program does not know as an option is refused before anything starts, so that no
// deck is ever saved under an option's name.
TEST(Program, AnUnknownOptionIsRefusedWithAPointerToTheHelp) {
  struct Case {
    const char* options;
    const char* complaint;
  };
  const Case cases[] = {
      {"--bogus", "tessary: unrecognized option '--bogus'\n"},
      {"-x deck.tcf", "tessary: unrecognized option '-x'\n"},
      {"deck.tcf --bogus", "tessary: unrecognized option '--bogus'\n"},
      {"--driver", "tessary: option '--driver' requires an argument\n"},
      {"-style", "tessary: option '-style' requires an argument\n"},
  };
  for (const Case& c : cases) {
    Outcome outcome = RunTessary(std::string("--driver=null ") + c.options, kWithErrors);
    EXPECT_EQ(outcome.code, 2) << c.options;
    EXPECT_EQ(outcome.out,
              std::string(c.complaint) + "Try 'tessary --help' for more information.\n")
        << c.options;
  }
}

// A folder with a one-card deck in it and a user profile of its own.
class StartedOn : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tessary-program-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "config");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void WriteDeck(const std::string& name) {
    cardTable = CardTable{};
    cardTable.count = 1;
    std::strcpy(cardTable.cards[0].tabText, "Adams");
    RebuildSortOrder(&cardTable);
    ASSERT_TRUE(WriteCardFile((folder_ / name).c_str()));
  }

  // Starts the program in `where` with these words and reads its trace until the start-up load
  // has run, then ends it as a desktop session would. Returns the trace and standard error.
  std::string Start(const std::filesystem::path& where, const std::string& words,
                    const std::string& environment = "") {
    const std::string command =
        "cd '" + where.string() + "' && { env " + environment + " XDG_CONFIG_HOME='" +
        (folder_ / "config").string() + "' XDG_STATE_HOME='" + (folder_ / "state").string() + "' " +
        kUnlessItEnds + TESSARY_BINARY_DIR + "/app/tessary " + words + " 2>&1 & echo $!; wait; }";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::array<char, 512> line;
    pid_t pid = 0;
    if (std::fgets(line.data(), line.size(), pipe)) pid = std::atoi(line.data());
    std::string out;
    // The first card's trace comes after the load; the loop is up from then on.
    while (std::fgets(line.data(), line.size(), pipe)) {
      out += line.data();
      if (out.find(" Index:") != std::string::npos) break;
    }
    if (pid > 0) ::kill(pid, SIGTERM);
    while (std::fgets(line.data(), line.size(), pipe))
      out += line.data();
    ::pclose(pipe);
    return out;
  }

  std::filesystem::path folder_;
};

constexpr const char* kLoaded = "1 Cards 10404 BytesRead\n";

// Options and names in any order; "--" ends the options, so a card file may start with "-".
TEST_F(StartedOn, TheFirstNameIsTheCardFileAndOptionsAreNot) {
  WriteDeck("deck.tcf");
  WriteDeck("-deck.tcf");
  for (const char* words : {"deck.tcf", "./deck.tcf", "-- -deck.tcf", "deck.tcf other.tcf",
                            "deck.tcf --driver=null", "-reverse deck.tcf"}) {
    const std::string out = Start(folder_, std::string("--driver=null ") + words);
    EXPECT_EQ(out.rfind(kLoaded, 0), 0u) << words << ":\n" << out;
  }
}

// A relative name is kept as the file it meant, so the next start without a name, from any other
// folder (a launcher's), opens the same deck.
TEST_F(StartedOn, ARelativeNameIsRememberedAsTheSameFile) {
  WriteDeck("deck.tcf");
  ASSERT_EQ(Start(folder_, "--driver=null deck.tcf").rfind(kLoaded, 0), 0u);
  const std::string again = Start("/", "--driver=null");
  EXPECT_EQ(again.rfind(kLoaded, 0), 0u) << again;
}

// Qt's own options reach Qt: its platform even without a display, and its style.
TEST_F(StartedOn, QtsStandardOptionsReachQt) {
  WriteDeck("deck.tcf");
  const std::string out =
      Start(folder_, "-platform offscreen -style nonesuch deck.tcf",
            "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TESSARY_DRIVER");
  EXPECT_NE(out.find(kLoaded), std::string::npos) << out;
  EXPECT_NE(out.find("'nonesuch'"), std::string::npos) << out;
}

}  // namespace
