// Starting and ending the program: what is opened, where the window goes, the exit codes and
// the failures of start-up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "base/shared.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/window/framewindow.h"
#include "platform/pm/window/minimumsize.h"
#include "prefs/settings.h"
#include "resources/ids.h"
#include "shell/help.h"
#include "tests/support/damagedresources.h"
#include "tests/support/scenario.h"
#include "view/worker.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the whole program inside a Scenario and checks what start-up and shutdown do with
// arguments, stored settings and damaged resources. A test first prepares deck files, profile
// values or faults, because start-up reads them as soon as run begins. The script given to run
// then acts as the user and inspects the windows while the program is up, and it has to bring the
// program to its end, by closing it or by answering the failure message. What is left behind, such
// as the exit code, the profile and the printed output, is checked after run returns.
TEST(Startup, FirstRunOpensUntitledAt400By300AndSavesThePlacement) {
  Scenario s;
  int code = s.run({}, [] {
    EXPECT_EQ(Title(), "Tessary - Untitled");
    WindowInfo frame = Inspect(Frame());
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.cx, 400);
    EXPECT_EQ(frame.cy, 300);
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(FocusWindow(), Notebook());
    EXPECT_THAT(Tabs(), IsEmpty());
    Close();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ProfileValue("Version"), Le32(1000));
  EXPECT_FALSE(ProfileValue("DriverData"));
  // The last file is left out here because no deck was opened; the rest is the placement and the
  // colours a first run stores.
  EXPECT_EQ(ProfileValue("Profile"), ProfileBytes(0, 0, 400, 300, CLR_WHITE, CLR_BLACK, CLR_WHITE));
}

// Which deck start-up opens: the command line's first argument, else the last file of the
// settings.
struct Start {
  const char* name;
  std::vector<std::string> arguments;  // "@x" stands for the scenario's file x
  const char* lastFile;                // as stored in the settings
  std::vector<std::string> tabs;       // what the notebook shows
  const char* titleFile;               // "" for Untitled
};

class StartingWith : public ::testing::TestWithParam<Start> {};

TEST_P(StartingWith, OpensTheRightDeck) {
  const Start& start = GetParam();
  Scenario s;
  // Both decks exist in every case, so opening the wrong one shows up as the other card's tabs and
  // not as a missing file.
  WriteDeckFile(s.path("a"), {{"Ames", ""}});
  WriteDeckFile(s.path("b"), {{"Bell", ""}});
  // The parameters are built before any scenario has a folder, so paths are filled in here: "@a"
  // becomes the scenario's path for a, while "" and the overlong name pass through unchanged.
  auto resolve = [&s](const std::string& word) {
    return word.starts_with("@") ? s.path(word.substr(1)) : word;
  };
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", ProfileBytes(0, 0, 400, 300, CLR_WHITE, CLR_BLACK, CLR_WHITE,
                                            resolve(start.lastFile)));
  std::vector<std::string> arguments;
  for (const std::string& word : start.arguments)
    arguments.push_back(resolve(word));
  int code = s.run(arguments, [&] {
    EXPECT_EQ(Tabs(), start.tabs);
    std::string titleFile = resolve(start.titleFile);
    EXPECT_EQ(Title(), "Tessary - " + (titleFile.empty() ? "Untitled" : titleFile));
    Close();
  });
  EXPECT_EQ(code, 0);
}

// 301 characters, more than the 259 that fit with a closing zero in the 260 bytes of a stored
// name.
const std::string kTooLong = "/" + std::string(300, 'x');

// Five of the six rows store "@a" as the last file. The missing and the overlong argument must
// still give Untitled, which shows that a bad argument does not fall back on the last file.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartingWith,
    ::testing::Values(Start{"NoArgumentOpensTheLastFile", {}, "@a", {"~A", "Ames"}, "@a"},
                      Start{"OneArgumentOpensThatFile", {"@b"}, "@a", {"~B", "Bell"}, "@b"},
                      Start{
                          "SeveralArgumentsOpenTheFirst", {"@b", "@a"}, "@a", {"~B", "Bell"}, "@b"},
                      Start{"NoLastFileOpensNothing", {}, "", {}, ""},
                      Start{"AMissingFileStartsUntitled", {"@missing"}, "@a", {}, ""},
                      Start{"ANameTooLongIsRefusedNotCut", {kTooLong}, "@a", {}, ""}),
    [](const ::testing::TestParamInfo<Start>& param) { return std::string(param.param.name); });

// Index is the card's place in the sorted deck, not its slot: adams sorts before Cole, so slot 0
// prints 1 and slot 1 prints 0. The lower-case name makes the case count, as plain byte order
// would put Cole first.
TEST(Startup, TheStartUpLoadTracesEveryCardInSlotOrder) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Cole", "3 Hill"}, {"adams", "1 Road"}});
  s.run({s.path("deck")}, [] { Close(); });
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // and later output does not matter.
  EXPECT_EQ(s.output().rfind("2 Cards 10404 BytesRead\n"
                             "Lastname: Cole \n Cards: 3 Hill \n Index:1\n"
                             "Lastname: adams \n Cards: 1 Road \n Index:0\n",
                             0),
            0u)
      << s.output();
}

// The deck starts untitled; once the first Save has created the file, the title names it and
// it is the last file used, which the next start opens.
TEST(Startup, AMissingFileNamedOnTheCommandLineIsCreatedByTheFirstSave) {
  Scenario s;
  std::string named = s.path("fresh");
  s.run({named}, [&] {
    EXPECT_EQ(Title(), "Tessary - Untitled");
    InsertCardThroughDialog("Dane", "6 Moor");
    Choose(IDM_FILE_SAVE);
    // The name from the command line is still known although the title says Untitled, so Save
    // neither asks for one nor reports an error.
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    EXPECT_EQ(Title(), "Tessary - " + named);
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_THAT(DeckInFile(named), ElementsAre(Card{"Dane", "6 Moor"}));
  std::optional<std::string> profile = ProfileValue("Profile");
  ASSERT_TRUE(profile);
  // One byte more than the name is compared, so the stored name must also end with its zero.
  EXPECT_EQ(profile->substr(offsetof(ProfileBlob, lastFile), named.size() + 1), named + '\0');
}

TEST(Startup, AStoredLastFileWithoutItsEndIsRefusedNotCut) {
  Scenario s;
  // A file whose name is the stored name cut to 259 bytes must not be opened.
  std::string folder = s.path("");
  // Fills the path up to 259 bytes; the scenario's folder has to be shorter than 254 bytes for
  // this and the next step to work.
  std::string cut = folder + std::string(259 - folder.size(), 'd');
  // Byte 254 becomes a slash, so what stands before it names a folder and the last four bytes,
  // dddd, name the deck in it.
  cut.replace(cut.size() - 5, 1, "/");
  ::mkdir(cut.substr(0, cut.size() - 4).c_str(), 0700);
  WriteDeckFile(cut, {{"Wrong", ""}});
  ASSERT_EQ(cut.size(), 259u);
  std::string profile = ProfileBytes(0, 0, 400, 300, CLR_WHITE, CLR_BLACK, CLR_WHITE);
  // 259 bytes of an existing deck's name and one more d make 260 bytes with no zero among them.
  // Reading only the first 259 would open the deck with the card Wrong.
  std::memcpy(profile.data() + offsetof(ProfileBlob, lastFile), (cut + "d").data(), 260);
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", profile);
  s.run({}, [] {
    EXPECT_THAT(Tabs(), IsEmpty());
    EXPECT_EQ(Title(), "Tessary - Untitled");
    Close();
  });
}

TEST(Startup, AStoredPlacementOpensInTheNormalState) {
  Scenario s;
  std::string profile = ProfileBytes(50, 60, 500, 350, CLR_WHITE, CLR_BLACK, CLR_WHITE);
  const ULONG maximized = 1;
  // The window state is the first four bytes of the profile, so this stores a maximised window
  // whose placement is still 50, 60, 500, 350.
  std::memcpy(profile.data(), &maximized, 4);
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", profile);
  s.run({}, [] {
    WindowInfo frame = Inspect(Frame());
    EXPECT_EQ(frame.x, 50);
    EXPECT_EQ(frame.y, 60);
    EXPECT_EQ(frame.cx, 500);
    EXPECT_EQ(frame.cy, 350);
    EXPECT_EQ(frame.style & (WS_MAXIMIZED | WS_MINIMIZED), 0u);
    Close();
  });
}

// A stored placement is made to fit the screen (1024 by 768 here) before it is applied: a size
// from a damaged profile still shows a usable window, no smaller than the frame's own minimum
// (kLeast) and no larger than the screen, and a window from another screen layout comes back
// wholly onto this one.
constexpr LONG kLeast = -1;

// The first four numbers are what the profile holds, the last four what the frame must show. A
// fitted size may be kLeast, which cannot be mistaken for a real size because it is negative.
struct StoredPlacement {
  const char* name;
  LONG x, y, cx, cy;
  LONG fittedX, fittedY, fittedCx, fittedCy;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredPlacement; without it a failure would print the raw bytes of the row.
void PrintTo(const StoredPlacement& p, std::ostream* os) {
  *os << p.name;
}

class StoredPlacementFitted : public ::testing::TestWithParam<StoredPlacement> {};

TEST_P(StoredPlacementFitted, TheWindowOpensOnTheScreen) {
  const StoredPlacement& p = GetParam();
  Scenario s;
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", ProfileBytes(p.x, p.y, p.cx, p.cy, CLR_WHITE, CLR_BLACK, CLR_WHITE));
  s.run({}, [&] {
    WindowInfo frame = Inspect(Frame());
    const POINTL least = Ask<POINTL>([f = Frame()] { return pm::MinimumSizeOf(f); });
    // A minimum of zero would let the kLeast rows pass with an empty window.
    EXPECT_GT(least.x, 0);
    EXPECT_GT(least.y, 0);
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(frame.x, p.fittedX);
    EXPECT_EQ(frame.y, p.fittedY);
    // The minimum is known only once the frame exists, so kLeast is replaced by it here and not in
    // the table.
    EXPECT_EQ(frame.cx, p.fittedCx == kLeast ? least.x : p.fittedCx);
    EXPECT_EQ(frame.cy, p.fittedCy == kLeast ? least.y : p.fittedCy);
    Close();
  });
}

// The size is fitted first, then the position moved just far enough: x 5000 with width 400 gives
// 1024 - 400 = 624, and y 600 with height 300 gives 768 - 300 = 468. In HugeSizeFarAway 9000 +
// 0x7FFFFFFF overflows a 32-bit LONG, so the fitting must not add the stored values as they are.
INSTANTIATE_TEST_SUITE_P(
    Startup, StoredPlacementFitted,
    ::testing::Values(
        StoredPlacement{"OnTheScreen", 50, 60, 500, 350, 50, 60, 500, 350},
        StoredPlacement{"NegativeSize", 10, 20, -400, -300, 10, 20, kLeast, kLeast},
        StoredPlacement{"TinySize", 10, 20, 1, 1, 10, 20, kLeast, kLeast},
        StoredPlacement{"HugeSize", 0, 0, 30000, 20000, 0, 0, 1024, 768},
        StoredPlacement{"HugeSizeFarAway", -9000, 9000, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 1024, 768},
        StoredPlacement{"RightOfTheScreen", 5000, 100, 400, 300, 624, 100, 400, 300},
        StoredPlacement{"LeftOfAndBelowTheScreen", -3000, -2000, 400, 300, 0, 0, 400, 300},
        StoredPlacement{"PartlyOverTheTopRight", 700, 600, 400, 300, 624, 468, 400, 300},
        StoredPlacement{"MinimisedIconPlace", -32000, -32000, 160, 30, 0, 0, 160, kLeast}),
    [](const ::testing::TestParamInfo<StoredPlacement>& param) { return param.param.name; });

// Whatever size is stored, the notebook fills the client once the window is up: also when the
// stored size is the one the frame is created with, so that placing it changes no size.
class StoredSize : public ::testing::TestWithParam<std::pair<LONG, LONG>> {};

TEST_P(StoredSize, TheNotebookFillsTheClient) {
  const auto [cx, cy] = GetParam();
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Ames", "1 Road"}});
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", ProfileBytes(10, 20, cx, cy, CLR_WHITE, CLR_BLACK, CLR_WHITE));
  s.run({s.path("deck")}, [] {
    WindowInfo client = Inspect(Ask<HWND>([] { return hwndClient; }));
    WindowInfo book = Inspect(Notebook());
    // Checked first because a notebook and a client that are both empty would also be equal in
    // size.
    EXPECT_GT(client.cx, 0);
    EXPECT_GT(client.cy, 0);
    EXPECT_EQ(book.x, 0);
    EXPECT_EQ(book.y, 0);
    EXPECT_EQ(book.cx, client.cx);
    EXPECT_EQ(book.cy, client.cy);
    Close();
  });
}

// The first pair is the size the frame is created with, the second differs from it, and 0 by 0 has
// to be raised to the minimum.
INSTANTIATE_TEST_SUITE_P(Startup, StoredSize,
                         ::testing::Values(std::pair<LONG, LONG>{pm::kShellCx, pm::kShellCy},
                                           std::pair<LONG, LONG>{500, 350},
                                           std::pair<LONG, LONG>{0, 0}),
                         [](const ::testing::TestParamInfo<std::pair<LONG, LONG>>& param) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique, so a negative or repeated size cannot be added
                           // without changing this.
                           return std::to_string(param.param.first) + "x" +
                                  std::to_string(param.param.second);
                         });

TEST(Startup, AMaximisedWindowIsSavedWithItsRestoreRectangle) {
  Scenario s;
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", ProfileBytes(20, 10, 420, 310, CLR_WHITE, CLR_BLACK, CLR_WHITE));
  s.run({}, [] {
    // Partly off the screen, where only the user can put it: the words keep their sign.
    TheUser().move(Frame(), -20, -10);
    // Maximising comes after the move, so the rectangle to restore is the moved one, -20, -10,
    // 420, 310, and not the one read from the profile.
    TheUser().maximize(Frame());
    EXPECT_NE(Inspect(Frame()).style & WS_MAXIMIZED, 0u);
    Close();
  });
  std::string expected = ProfileBytes(-20, -10, 420, 310, CLR_WHITE, CLR_BLACK, CLR_WHITE);
  const ULONG maximized = 1;
  // Only the state word tells this profile from that of a normal window in the same place; the
  // full-screen size must not appear in it.
  std::memcpy(expected.data(), &maximized, 4);
  EXPECT_EQ(ProfileValue("Profile"), expected);
}

TEST(Startup, AMinimisedWindowIsSavedWithItsMinimisedPlacement) {
  Scenario s;
  SWP minimised{};
  s.run({}, [&] {
    TheUser().minimize(Frame());
    // The window system chooses where a minimised window goes, so its placement is asked for while
    // it is minimised and compared after the program has ended.
    minimised = Ask<SWP>([] {
      SWP swp{};
      WinQueryWindowPos(hwndFrame, &swp);
      return swp;
    });
    Close();
  });
  EXPECT_NE(minimised.fl & SWP_MINIMIZE, 0u);
  // The state word stays as ProfileBytes makes it, so the minimised state itself is not stored,
  // only the place and size.
  EXPECT_EQ(ProfileValue("Profile"), ProfileBytes(minimised.x, minimised.y, minimised.cx,
                                                  minimised.cy, CLR_WHITE, CLR_BLACK, CLR_WHITE));
}

TEST(Shutdown, HelpEndsAndTheWorkerStopsBeforeTheExitRoutineDestroysTheFrame) {
  Scenario s;
  HWND worker = NULLHANDLE;
  HWND help = NULLHANDLE;
  // Registered before run while both handles are still null; the captures are references, so the
  // check sees the handles the script has stored by then.
  s.beforeExit([&] {
    EXPECT_TRUE(WinIsWindow(habMain, hwndFrame));
    EXPECT_FALSE(WinIsWindow(habMain, help));
    EXPECT_EQ(pm::FindHelpWindow(help), nullptr);
    EXPECT_FALSE(WinIsWindow(habMain, worker));
  });
  s.run({}, [&] {
    worker = Ask<HWND>([] { return hwndWorker; });
    // WinIsWindow is also false for a null handle, so without this check and the one for help the
    // shutdown checks could pass with nothing ever started.
    EXPECT_NE(worker, NULLHANDLE);
    help = Ask<HWND>([] { return hwndHelpInstance; });
    EXPECT_NE(help, NULLHANDLE);
    // Help is opened so that shutdown has a visible help window to end, not just an idle instance.
    Choose(IDM_HELP_GENERAL);
    EXPECT_TRUE(Inspect(help).visible);
    Close();
  });
  EXPECT_FALSE(WinIsWindow(habMain, hwndFrame));
}

// Start-up failures after the window system is up: a message over the desktop with the error
// alarm, no window shown, exit code 1.
struct Failure {
  const char* name;
  USHORT missingString;  // 0: none missing
  bool withoutAccelerators;
  const char* message;
};

class StartupFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(StartupFailure, ShowsItsMessageAndEndsWithCode1) {
  const Failure& failure = GetParam();
  Scenario s;
  DamagedResources damaged;
  // Called in every case; 0 stands for no string, which leaves the missing accelerators as the
  // only damage in that row.
  damaged.withoutString(failure.missingString);
  if (failure.withoutAccelerators) damaged.withoutAccelerators();
  damaged.install();
  int code = s.run({}, [&] {
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, failure.message);
    EXPECT_EQ(box.caption, "Tessary Warning");
    // The style may carry other flags beside MB_ERROR, so only its bits are compared.
    EXPECT_EQ(box.style & MB_ERROR, MB_ERROR);
    EXPECT_THAT(s.driver().alarms(), Contains(WA_ERROR));
    WindowQuery mainFrame;
    mainFrame.className = WC_FRAME;
    mainFrame.id = ID_RESOURCE;
    // A frame that was created but stayed hidden is allowed; the failure must only keep the user
    // from seeing one.
    mainFrame.visibleOnly = true;
    EXPECT_TRUE(FindWindows(mainFrame).empty());
    Answer(MBID_OK);
  });
  EXPECT_EQ(code, 1);
}

// The first two rows end with the same text and differ only in the missing string. The third has
// all its strings and so gets as far as making the main window.
INSTANTIATE_TEST_SUITE_P(
    Resources, StartupFailure,
    ::testing::Values(
        Failure{"TheWorkerCannotStart", IDS_OBJECTCLASS, false, "Initialization failed."},
        Failure{"TheClientClassHasNoName", IDS_APPNAME, false, "Initialization failed."},
        Failure{"TheMainWindowCannotBeMade", 0, true, "Failed to create main window."}),
    [](const ::testing::TestParamInfo<Failure>& param) { return std::string(param.param.name); });

TEST(NoDisplay, BeepsNamesTheCauseAndEndsWithCode1) {
  Scenario s;
  // The refusal is set before run because connecting is part of start-up. With no display there is
  // no box to answer, so run gets no script and the cause goes to the error output.
  s.driver().refuseConnection("cannot open display \":9\"");
  int code = s.run({});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(s.errors(), "tessary: cannot open display \":9\"\n");
  // Stops the test unless there is exactly one beep, since the next lines index it.
  ASSERT_EQ(s.driver().beeps().size(), 1u);
  EXPECT_EQ(s.driver().beeps()[0].frequency, 60u);
  EXPECT_EQ(s.driver().beeps()[0].durationMs, 100u);
}

}  // namespace
}  // namespace scenario
