#pragma once
// Runs the whole program on the Qt driver for a GUI test: Qt's offscreen platform, a fresh user
// profile and optionally a card file in a temporary folder. The program runs on the test's main
// thread (the UI thread); the script runs on a second thread and does what a user does through
// real Qt input events (QTest) on the real widgets, each on the UI thread between the program's
// handlers (OnUi), then waits until the program has settled.

#include <QMenu>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/null/automation.h"
#include "platform/qt/qtdriver.h"
#include "tests/support/deckfile.h"
#include "tests/support/scratchdir.h"

namespace gui {

using tessary::testing::Card;
using tessary::testing::WriteDeckFile;
using Deck = std::vector<Card>;

class GuiProgram {
 public:
  // The card file (when there are cards) is the folder's file of that name.
  explicit GuiProgram(const Deck& cards = {}, const std::string& deckName = "deck.tcf");
  ~GuiProgram();
  GuiProgram(const GuiProgram&) = delete;
  GuiProgram& operator=(const GuiProgram&) = delete;

  const std::string& deckPath() const { return deck_; }
  std::filesystem::path folder() const { return folder_.Root(); }
  // Runs the program (opening the card file when there is one) with the script; returns the
  // program's exit code. The script first waits for the main window to be shown. The program's
  // exit routine runs at its end, as it does when the program ends through DosExit. Questions the
  // program asks after the script has ended are answered No.
  int run(const std::function<void()>& script);

 private:
  tessary::testing::ScratchDir folder_;
  std::string deck_;
};

// Runs the action on the UI thread (between the program's handlers) and waits until the
// program has settled; the result of a query is handed back.
void OnUi(const std::function<void()>& action);
template <class T>
T AskUi(const std::function<T()>& query) {
  T result{};
  OnUi([&] { result = query(); });
  return result;
}
// Waits until the condition (run on the UI thread) holds; fails the test after the time-out.
void WaitUntil(const std::function<bool()>& condition, const std::string& what);

// UI thread only.
pm::qt::QtDriver& Driver();
template <class T = QWidget>
T* WidgetOf(HWND hwnd) {
  return qobject_cast<T*>(Driver().widgetFor(hwnd));
}
// The visible top-level widget with that object name (nullptr when none).
QWidget* VisibleTopLevel(const char* objectName);
// The visible top-level window with that title, other than the main window.
QWidget* VisibleWindowTitled(const QString& title);
// The visible top-level window with that title and its core window.
HWND WindowTitled(const QString& title);
// A control of a dialog window, by its id.
template <class T = QWidget>
T* ControlOf(HWND dialog, USHORT id) {
  return WidgetOf<T>(WinWindowFromID(dialog, id));
}
// Clicks, with the mouse, the menu bar's item with that text (as Qt shows it: "&Edit"), and the
// item of the open submenu with that text.
void ClickMenuBarItem(const QString& text);
void ClickOpenMenuItem(const QString& text);
// The open pop-up (drop-down) menu, nullptr when none is open.
QMenu* OpenMenu();
// Clicks the middle of a widget.
void Click(QWidget* widget);

// Input as a person gives it: through the window system to the window that has the keyboard
// focus, so Qt's own routing (focus widget, shortcuts, menu bar mnemonics) decides where it goes.
// Each runs on the UI thread and waits until the program has settled. They fail the test when
// no window has the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeText(const QString& text);
// An input method's commit (a dead key's or a compose sequence's outcome) to Qt's focus object.
void CommitText(const QString& text);
// A click through the window system with that button at the middle of a widget, or at a point of
// it: the widget's top-level window decides what is under the pointer, as it does for a real
// click.
void ClickThroughWindow(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                        std::optional<QPoint> at = std::nullopt);
// The left button pressed at one point of a widget, moved and released at another, through the
// window system: a drag, which selects text.
void DragThroughWindow(QWidget* widget, QPoint from, QPoint to);
// UI thread only: the widget with Qt's keyboard focus (nullptr when none).
QWidget* FocusWidget();
// UI thread only: the tab text of the notebook's top page (empty when none) and the text the
// notes editor shows.
std::string TopTab();
QString ShownNotes();

// The card file's bytes, or empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  return tessary::testing::ReadFileBytes(path);
}

}  // namespace gui
