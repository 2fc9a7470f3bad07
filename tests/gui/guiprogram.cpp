/*
 * Starts the program against a scratch profile and gives test scripts their means of driving and
 * reading its widgets. The constructor prepares the environment and the card file, and run() then
 * installs resources and driver and hands the program and the script to the automation layer.
 * Script steps reach the UI thread through OnUi, on which AskUi, WaitUntil and the key functions
 * are built; the click, drag and lookup helpers touch widgets directly and have to be called
 * inside such a step. Key input goes to the focus window, while Click and the menu helpers address
 * a widget themselves.
 */
#include "tests/gui/guiprogram.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "base/shared.h"
#include "platform/driver/driver.h"
#include "platform/driver/input.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/resource.h"
#include "resources/resources.h"
#include "shell/startup.h"

namespace gui {

// Nothing of the program runs yet, so a test can still add files or write settings between
// construction and run(). Without cards deck_ stays empty, and run() then passes no file name.
GuiProgram::GuiProgram(const Deck& cards, const std::string& deckName) {
  std::filesystem::create_directories(folder_.Path("config"));
  setenv("XDG_CONFIG_HOME", folder_.Path("config").c_str(), 1);
  setenv("XDG_STATE_HOME", folder_.Path("state").c_str(), 1);
  // The last argument 0 keeps a platform already set in the environment, so the tests can be
  // watched on a real display; the other variables are always overwritten.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("TESSARY_HELP_PATH", TESSARY_SOURCE_DIR "/data", 1);
  if (!cards.empty()) {
    deck_ = folder_.Path(deckName);
    WriteDeckFile(deck_, cards);
  }
}

GuiProgram::~GuiProgram() = default;

int GuiProgram::run(const std::function<void()>& script) {
  WinSetResources(&tessaryResources);
  pm::SetDriver(pm::qt::MakeQtDriver());
  std::vector<std::string> args{"tessary"};
  if (!deck_.empty()) args.push_back(deck_);
  // These pointers refer into the strings of args, so args must not change from here on. With a
  // deck, argv holds two strings and the closing null, and the count passed to TessaryMain is 3 -
  // 1 = 2.
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  return pm::automation::RunProgram(
      [&] {
        int result = TessaryMain(static_cast<int>(argv.size()) - 1, argv.data());
        // The program ends through DosExit, whose exit routine runs while all is alive.
        ExitCleanup(static_cast<ULONG>(result));
        return result;
      },
      [&] {
        // Until the frame has a widget the lookup gives nullptr, which counts as not ready. The
        // script can therefore use the main window from its first line.
        WaitUntil(
            [] {
              QWidget* main = WidgetOf(hwndFrame);
              return main != nullptr && main->isVisible();
            },
            "main window");
        script();
      });
}

void OnUi(const std::function<void()>& action) {
  pm::automation::Act(action);
}

// The condition is evaluated on the UI thread, so it may read widgets directly. On a time-out the
// exception is passed on after the message, which keeps the rest of the script from running
// against a state that never came.
void WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  try {
    pm::automation::WaitFor([&] { return AskUi<bool>(condition); }, what);
  } catch (const pm::automation::AutomationError& error) {
    // Said at once: a program left waiting on a question may take long to end.
    std::fprintf(stderr, "gui: %s\n", error.what());
    throw;
  }
}

// The cast is to a reference, so it throws std::bad_cast if another kind of driver is installed.
pm::qt::QtDriver& Driver() {
  return dynamic_cast<pm::qt::QtDriver&>(pm::CurrentDriver());
}

QWidget* VisibleTopLevel(const char* objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String(objectName)) return w;
  return nullptr;
}

QWidget* VisibleWindowTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return w;
  return nullptr;
}

// NULLHANDLE for a window not there yet lets callers poll this until a dialog appears.
HWND WindowTitled(const QString& title) {
  QWidget* window = VisibleWindowTitled(title);
  return window != nullptr ? Driver().windowOf(window) : NULLHANDLE;
}

void ClickMenuBarItem(const QString& text) {
  QMenuBar* bar = WidgetOf(hwndFrame)->findChild<QMenuBar*>();
  for (QAction* action : bar->actions()) {
    if (action->text() == text) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
      return;
    }
  }
  ADD_FAILURE() << "no menu bar item " << text.toStdString();
}

QMenu* OpenMenu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible()) return menu;
  return nullptr;
}

void ClickOpenMenuItem(const QString& text) {
  QMenu* menu = OpenMenu();
  // A failed assertion returns from this helper only; the calling script goes on.
  ASSERT_NE(menu, nullptr) << "no open menu for " << text.toStdString();
  for (QAction* action : menu->actions()) {
    // Qt keeps a shortcut in the item's text after a tab, so "&Open...\tCtrl+O" is compared as
    // "&Open...".
    if (action->text().section(u'\t', 0, 0) == text) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
  }
  ADD_FAILURE() << "no menu item " << text.toStdString();
}

// The event goes straight to this widget, even if another one covers it; ClickThroughWindow lets
// the window decide.
void Click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

namespace {

QWindow* FocusWindowOrFail() {
  QWindow* window = QGuiApplication::focusWindow();
  // The offscreen platform leaves the focus on a pop-up menu that has closed, where a window
  // system gives it back to the active window.
  if (window != nullptr && !window->isVisible() && QApplication::activeWindow() != nullptr)
    window = QApplication::activeWindow()->windowHandle();
  if (window == nullptr) ADD_FAILURE() << "no window has the keyboard focus";
  return window;
}

}  // namespace

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  OnUi([&] {
    if (QWindow* window = FocusWindowOrFail()) QTest::keyClick(window, key, modifiers);
  });
}

void TypeText(const QString& text) {
  for (QChar c : text) {
    // Each character is a step of its own: the program settles before the next one, and the focus
    // window is looked up again in case the last key moved it.
    OnUi([&] {
      QWindow* window = FocusWindowOrFail();
      if (window == nullptr) return;
      // Letters and digits carry their key code, as a keyboard gives them; anything else only
      // its text.
      const QChar upper = c.toUpper();
      // For "o" the key is Key_O (0x4F) while the text sent stays "o"; "." has no letter or digit
      // code and goes as Key_unknown with its text.
      const auto key = upper.unicode() < 0x80 && upper.isLetterOrNumber()
                           ? static_cast<Qt::Key>(upper.unicode())
                       : c == u' ' ? Qt::Key_Space
                                   : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
    });
  }
}

void CommitText(const QString& text) {
  OnUi([&] {
    if (FocusWindowOrFail() == nullptr) return;
    QObject* target = QGuiApplication::focusObject();
    ASSERT_NE(target, nullptr) << "no focus object for the input method";
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
  });
}

namespace {

// The widget's top-level window, and the point of the widget in it.
QWindow* WindowAt(QWidget* widget, QPoint& point) {
  // The point comes in relative to the widget and leaves relative to its top-level window. The
  // handle is null while that window has no native window, which callers check.
  QWidget* top = widget->window();
  point = widget->mapTo(top, point);
  return top->windowHandle();
}

}  // namespace

void ClickThroughWindow(QWidget* widget, Qt::MouseButton button, std::optional<QPoint> at) {
  ASSERT_NE(widget, nullptr);
  QPoint point = at.value_or(widget->rect().center());
  QWindow* window = WindowAt(widget, point);
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window, button, {}, point);
}

void DragThroughWindow(QWidget* widget, QPoint from, QPoint to) {
  ASSERT_NE(widget, nullptr);
  QWindow* window = WindowAt(widget, from);
  ASSERT_NE(window, nullptr);
  // Called only to convert the end point; the window is the one already found for the start.
  WindowAt(widget, to);
  QTest::mousePress(window, Qt::LeftButton, {}, from);
  QTest::mouseMove(window, to);
  QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

QWidget* FocusWidget() {
  return QApplication::focusWidget();
}

std::string TopTab() {
  const pm::Notebook* book = pm::FindNotebook(hwndNotebook);
  // A missing notebook or top page gives an empty string, so waits can poll this before any card
  // is shown.
  const pm::NotebookPage* page = book != nullptr ? book->pages().find(book->topPage()) : nullptr;
  return page != nullptr ? page->tabText : std::string();
}

QString ShownNotes() {
  return WidgetOf<QPlainTextEdit>(hwndMle)->toPlainText();
}

}  // namespace gui
