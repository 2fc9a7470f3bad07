/*
 * Runs the whole program inside the test process and gives scripts the means to watch and drive
 * it. A Scenario must exist before any profile value is written, since its constructor turns the
 * configuration and state folders to its own. run() then starts the entry point with a script
 * beside it, plays out the end of the process and keeps what was printed. The script's helpers
 * read the program's state through Ask, act as the user would, and throw AutomationError when they
 * cannot go on. An action that may end the program goes through ActMayEnd, which watches the
 * programEnded flag that run() sets.
 */
#include "tests/support/scenario.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "base/shared.h"
#include "cards/cardtable.h"
#include "platform/driver/input.h"
#include "platform/os/exitlist.h"
#include "platform/os/openfilelock.h"
#include "platform/pm/dialog/messagebox.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/stddlg/filedialog.h"
#include "prefs/settings.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "shell/startup.h"
#include "view/viewcolours.h"
#include "view/worker.h"

namespace scenario {

namespace {

// Atomic because the script's thread reads it while the program's thread writes it. It is shared
// by all scenarios in the process, so each run clears it before the entry point starts.
std::atomic<bool> programEnded{false};

using tessary::testing::CopyText;

}  // namespace

// folder_ is a member and so exists before this body runs, which lets both variables point into
// it.
Scenario::Scenario() {
  if (const char* home = std::getenv("XDG_CONFIG_HOME")) {
    // The flag tells a variable that was set but empty from one that was not set. The value is
    // copied because setenv may invalidate the pointer that getenv returned.
    hadConfigHome_ = true;
    savedConfigHome_ = home;
  }
  ::setenv("XDG_CONFIG_HOME", folder_.Root().c_str(), 1);
  // The recovery copies go to the scenario's folder too, under "tessary".
  if (const char* state = std::getenv("XDG_STATE_HOME")) {
    hadStateHome_ = true;
    savedStateHome_ = state;
  }
  ::setenv("XDG_STATE_HOME", folder_.Root().c_str(), 1);
  WinSetResources(&tessaryResources);
  driver_ = &pm::InstallNullDriver();
}

// The body runs before folder_ is destroyed, so the variables no longer name the folder when it is
// removed.
Scenario::~Scenario() {
  if (hadConfigHome_)
    ::setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  if (hadStateHome_)
    ::setenv("XDG_STATE_HOME", savedStateHome_.c_str(), 1);
  else
    ::unsetenv("XDG_STATE_HOME");
}

int Scenario::run(const std::vector<std::string>& arguments, const std::function<void()>& script) {
  // argv points into these strings, so words must stay unchanged and alive until RunProgram
  // returns.
  std::vector<std::string> words{"tessary"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  // C promises a null pointer at argv[argc]. The count passed on is words.size(), which leaves
  // this entry out.
  argv.push_back(nullptr);

  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Stays -1 when RunProgram throws before it can give a code.
  int exitCode = -1;
  try {
    exitCode = pm::automation::RunProgram(
        [&] {
          programEnded = false;
          int code = TessaryMain(static_cast<int>(words.size()), argv.data());
          // Set before the exit routine runs, so that a script waiting in ActMayEnd is released
          // and can go on to answer what the routine asks.
          programEnded = true;
          if (beforeExit_) beforeExit_();
          // The process would end here; its exit routine runs as it would then, while what it
          // still asks is answered.
          os::ExitList::instance().run(TC_EXIT);
          // Its lock on the deck goes with it.
          os::UnlockOpenFile();
          return code;
        },
        [&] {
          if (script) script();
        });
  } catch (const std::exception& failure) {
    // The exception becomes a test failure instead of leaving run(), so both captures below are
    // still ended.
    ADD_FAILURE() << "the script failed: " << failure.what();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  errors_ = ::testing::internal::GetCapturedStderr();
  output_ = ::testing::internal::GetCapturedStdout();
  // Failures reported while standard output was captured are shown again with it.
  std::fputs(output_.c_str(), stdout);
  std::fputs(errors_.c_str(), stderr);
  return exitCode;
}

void WriteProfileValue(const std::string& key, const std::string& bytes) {
  // A failed ASSERT returns from this function only; the calling test goes on. The length is
  // passed apart from the bytes, so values may contain zeros.
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, key.c_str(), bytes.data(),
                                  static_cast<ULONG>(bytes.size())));
}

std::optional<std::string> ProfileValue(const std::string& key) {
  ULONG size = 0;
  if (!PrfQueryProfileSize(HINI_USERPROFILE, SETTINGS_APP, key.c_str(), &size)) return std::nullopt;
  std::string bytes(size, '\0');
  // A key with an empty value gives an empty string, while a missing key gives nothing.
  if (size > 0 &&
      !PrfQueryProfileData(HINI_USERPROFILE, SETTINGS_APP, key.c_str(), bytes.data(), &size))
    return std::nullopt;
  return bytes;
}

std::string Le32(ULONG value) {
  std::string bytes(4, '\0');
  // Shifting puts the lowest byte first whatever the machine's own order: 1000, or 0x3E8, gives E8
  // 03 00 00.
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::string ProfileBytes(LONG x, LONG y, LONG cx, LONG cy, LONG bg, LONG fg, LONG deck,
                         const std::string& lastFile) {
  // The braces zero the fields that have no parameter here. A test that needs one of them patches
  // the returned bytes, so it depends on the layout of ProfileBlob.
  ProfileBlob blob{};
  blob.x = x;
  blob.y = y;
  blob.cx = cx;
  blob.cy = cy;
  blob.storedBgColor = bg;
  blob.storedFgColor = fg;
  blob.storedDeckColor = deck;
  CopyText(blob.lastFile, sizeof blob.lastFile, lastFile);
  return std::string(reinterpret_cast<const char*>(&blob), sizeof blob);
}

HWND Frame() {
  return Ask<HWND>([] { return hwndFrame; });
}

HWND Notebook() {
  return Ask<HWND>([] { return hwndNotebook; });
}

HWND Notes() {
  return Ask<HWND>([] { return hwndMle; });
}

std::vector<std::string> Tabs() {
  std::vector<std::string> tabs;
  for (const NotebookPageState& page : ReadNotebook(Notebook()).pages)
    tabs.push_back(page.tabText);
  return tabs;
}

std::string TopTab() {
  NotebookState book = ReadNotebook(Notebook());
  // An empty result can mean that no page is on top or that the top page has an empty tab text;
  // check the notes or the page count to tell them apart.
  for (const NotebookPageState& page : book.pages)
    if (page.id == book.topPage) return page.tabText;
  return {};
}

ULONG PageId(const std::string& tabText) {
  for (const NotebookPageState& page : ReadNotebook(Notebook()).pages)
    if (page.tabText == tabText) return page.id;
  throw AutomationError("no page " + tabText);
}

std::string NotesText() {
  return ReadMle(Notes()).text;
}

std::string Title() {
  return Ask<std::string>([] {
    // Holds 399 characters and the terminator; a longer title comes back cut off.
    char text[400] = "";
    WinQueryWindowText(WinWindowFromID(hwndFrame, FID_TITLEBAR), sizeof text, text);
    return std::string(text);
  });
}

std::vector<Card> Deck() {
  return Ask<std::vector<Card>>([] {
    std::vector<Card> cards;
    for (LONG k = 0; k < cardTable.count; ++k) {
      // cards[k].sortOrder is the slot of the k-th card in order, not the rank of the card in slot
      // k. With Cole, brown, adams, Baker in slots 0 to 3, the values are 2, 3, 1, 0.
      const CardRecord& card = cardTable.cards[cardTable.cards[k].sortOrder];
      cards.push_back({card.tabText, card.notes});
    }
    return cards;
  });
}

bool DeckModified() {
  return Ask<bool>([] { return deckModified != FALSE; });
}

LONG ViewColour(int which) {
  return Ask<LONG>([which] {
    return which == 0 ? cardFgColor : which == 1 ? cardBgColor : deckColor;
  });
}

User& TheUser() {
  static User user;
  return user;
}

void Choose(USHORT command) {
  if (!TheUser().chooseMenuItem(Frame(), command))
    throw AutomationError("menu item " + std::to_string(command) + " cannot be chosen");
}

void ClickTab(const std::string& textWithoutTilde) {
  ClickTabWithText(Notebook(), textWithoutTilde);
}

void PageForward() {
  PressPageButton(Notebook(), true);
}

void PageBack() {
  PressPageButton(Notebook(), false);
}

void TypeNotes(const std::string& text) {
  HWND mle = Notes();
  // An empty selection at the text's length puts the typing behind what is there instead of
  // replacing it.
  auto length = static_cast<IPT>(NotesText().size());
  SelectInMle(mle, length, length);
  TypeInMle(mle, text);
}

bool ProgramEnded() {
  return programEnded;
}

void ActMayEnd(std::function<void()> action) {
  // Whatever is still under way finishes first, so the wait below is about this action.
  Settle();
  pm::PostInput(std::move(action));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The flag is tested before each wait, and a wait lasts at most 50 ms, so an end that comes
  // meanwhile is soon noticed. The ten seconds are checked after a wait that did not find the
  // program idle.
  while (!programEnded && !pm::WaitUntilIdle(std::chrono::milliseconds(50)))
    if (std::chrono::steady_clock::now() >= deadline)
      throw AutomationError("the program neither settled nor ended");
}

void Close() {
  HWND frame = Frame();
  ActMayEnd([frame] { pm::input::CloseButton(frame); });
}

FileDialogInfo PickFile(const std::string& path) {
  // The returned description is taken before the path is confirmed, so it shows the dialog as it
  // opened.
  FileDialogInfo dialog = WaitForFileDialog();
  ActMayEnd([hwnd = dialog.hwnd, path] { pm::ChooseFile(hwnd, path); });
  return dialog;
}

FileDialogInfo CancelFile() {
  FileDialogInfo dialog = WaitForFileDialog();
  ActMayEnd([hwnd = dialog.hwnd] { pm::CancelFileDialog(hwnd); });
  return dialog;
}

void ChooseAndPickFile(USHORT command, const std::string& path) {
  Choose(command);
  PickFile(path);
}

std::string Answer(ULONG button) {
  MessageBoxInfo box = WaitForMessageBox();
  // Checked before pressing, so that an unexpected box fails with its own text in the message.
  bool offered = false;
  for (ULONG id : box.buttons)
    offered = offered || id == button;
  if (!offered) throw AutomationError("the message box \"" + box.text + "\" has no such button");
  ActMayEnd([hwnd = box.hwnd, button] { pm::PressMessageBoxButton(hwnd, button); });
  return box.text;
}

void InsertCardThroughDialog(const std::string& tab, const std::string& notes) {
  Choose(IDM_CARD_NEW);
  HWND dialog = WaitForDialog(IDD_NEWCARD);
  ReplaceFieldText(dialog, IDC_NEWCARD_TABTEXT, tab);
  HWND field = Ask<HWND>([dialog] { return WinWindowFromID(dialog, IDC_NEWCARD_NOTES); });
  // A dialog that was brought back may still hold notes, so they are selected and deleted first;
  // otherwise the new text would join them.
  auto length = static_cast<IPT>(ReadMle(field).text.size());
  if (length > 0) {
    SelectInMle(field, 0, length);
    PressMleKey(field, VK_DELETE);
  }
  if (!notes.empty()) TypeInMle(field, notes);
  // The program may refuse the card with a message box, which is left for the caller to answer.
  PressDialogButton(dialog, IDC_NEWCARD_INSERT);
}

}  // namespace scenario
