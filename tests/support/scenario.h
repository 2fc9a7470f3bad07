#pragma once
// End-to-end scenarios: the whole program (its entry point, message loop and worker) runs on
// the test's thread with the null driver while a script acts on a second thread as the user
// would, through the automation. Each scenario gets its own folder, which is also its
// XDG_CONFIG_HOME and XDG_STATE_HOME, so its user profile starts empty and it finds no recovery
// copy but its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/null/automation.h"
#include "platform/null/automation_controls.h"
#include "platform/null/automation_dialogs.h"
#include "platform/null/nulldriver.h"
#include "platform/null/user.h"
#include "platform/null/windowfinder.h"
#include "platform/os2.h"
#include "tests/support/deckfile.h"
#include "tests/support/scratchdir.h"

namespace scenario {

using namespace pm::automation;

using tessary::testing::Card;
using tessary::testing::CardFileBytes;
using tessary::testing::DeckInFile;
using tessary::testing::WriteDeckFile;
inline std::string ReadBytes(const std::string& path) {
  return tessary::testing::ReadFileBytes(path);
}
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  tessary::testing::WriteFileBytes(path, bytes);
}

class Scenario {
 public:
  Scenario();
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  std::string path(const std::string& name) const { return folder_.Path(name); }
  pm::NullDriver& driver() { return *driver_; }

  // Runs the program with these arguments after the program name, while script() acts as the
  // user; when the script is done the program is told to quit if it still runs. Afterwards the
  // end of the process is played out: the exit routine runs. Returns the exit code.
  int run(const std::vector<std::string>& arguments, const std::function<void()>& script = {});
  // What the program wrote to standard output and standard error during run().
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }
  // Runs once the entry point has returned, before the exit routine: the state the process
  // ends with.
  void beforeExit(std::function<void()> check) { beforeExit_ = std::move(check); }

 private:
  tessary::testing::ScratchDir folder_;
  std::string savedConfigHome_;
  bool hadConfigHome_ = false;
  std::string savedStateHome_;
  bool hadStateHome_ = false;
  pm::NullDriver* driver_ = nullptr;
  std::string output_;
  std::string errors_;
  std::function<void()> beforeExit_;
};

// User profile values of the application "TESSARY".
void WriteProfileValue(const std::string& key, const std::string& bytes);
// The value, or nothing when the key does not exist.
std::optional<std::string> ProfileValue(const std::string& key);
std::string Le32(ULONG value);
std::string ProfileBytes(LONG x, LONG y, LONG cx, LONG cy, LONG bg, LONG fg, LONG deck,
                         const std::string& lastFile = {});

// The program's windows and state, read on the UI thread between messages.
HWND Frame();
HWND Notebook();
HWND Notes();
std::vector<std::string> Tabs();  // front to back, tildes included
std::string TopTab();
ULONG PageId(const std::string& tabText);  // of the first page with this tab text
std::string NotesText();
std::string Title();
std::vector<Card> Deck();  // in sort order
bool DeckModified();
LONG ViewColour(int which);  // 0 card foreground, 1 card background, 2 deck

// What the user does.
User& TheUser();
void Choose(USHORT command);  // from the menu bar
void ClickTab(const std::string& textWithoutTilde);
void PageForward();
void PageBack();
void TypeNotes(const std::string& text);  // clicks at the end of the notes and types
// Runs a user action that may end the program, and waits until it has settled or ended.
void ActMayEnd(std::function<void()> action);
bool ProgramEnded();
void Close();  // the frame's close button
// Waits for the file dialog and confirms this path, or cancels it; returns what it showed.
FileDialogInfo PickFile(const std::string& path);
FileDialogInfo CancelFile();
// Chooses a command that opens the file dialog and confirms this path in it.
void ChooseAndPickFile(USHORT command, const std::string& path);
// Waits for a message box and presses one of its buttons; returns its text.
std::string Answer(ULONG button);

// Opens the New Card dialog (or brings it back), fills in the tab text and the notes, and
// presses Insert Card.
void InsertCardThroughDialog(const std::string& tab, const std::string& notes);

}  // namespace scenario
