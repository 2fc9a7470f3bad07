// The help window: the contents, a link followed, back and forward, with the mouse and with the
// keyboard.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <QGuiApplication>
#include <QWindow>

#include "base/shared.h"
#include "platform/pm/help/helpwindow.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::OnUi;
using gui::WaitUntil;

// Looked up afresh on each call and null while no help window is visible, so the tests use it both
// to wait for the window to open and to see it put away. UI thread only.
QWidget* HelpWindow() {
  return gui::VisibleTopLevel("helpWindow");
}

// Takes the first text block of the page as its heading. It uses the help window without checking
// for null, so a wait must first see HelpWindow() non-null, or test it ahead of this call in the
// same condition.
QString Heading() {
  QTextBrowser* browser = HelpWindow()->findChild<QTextBrowser*>();
  return browser->document()->firstBlock().text();
}

// The text is compared with its mnemonic mark, as in "&Back". A missing button is recorded as a
// failure but doesn't stop the script.
void ClickButton(const QString& text) {
  for (QPushButton* button : HelpWindow()->findChildren<QPushButton*>())
    if (button->text() == text) return gui::Click(button);
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Clicks the link with those words in the page shown.
void ClickLink(const QString& words) {
  QTextBrowser* browser = HelpWindow()->findChild<QTextBrowser*>();
  QTextCursor found = browser->document()->find(words);
  // Leaves only this helper when the words aren't found; the script goes on to its next wait.
  ASSERT_FALSE(found.isNull()) << words.toStdString();
  QTextCursor middle(browser->document());
  // Aims inside the link rather than at its edge: "File menu" found at 40 to 49 gives position 44,
  // four characters in.
  middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
  // The cursor's rectangle is in the viewport's coordinates, so the click goes to the viewport and
  // not to the browser around it.
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(middle).center());
}

TEST(HelpWindow, ContentsLinksBackAndForward) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&Help"); });
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Help menu");
    OnUi([] { gui::ClickOpenMenuItem("&General help"); });
    WaitUntil([] { return HelpWindow() != nullptr; }, "help window");
    EXPECT_EQ(gui::AskUi<QString>([] { return HelpWindow()->windowTitle(); }), "Tessary Help");
    WaitUntil([] { return Heading() == "Tessary"; }, "general help");

    OnUi([] { ClickButton("&Contents"); });
    WaitUntil([] { return Heading() == "Contents"; }, "contents");
    OnUi([] { ClickLink("File menu"); });
    WaitUntil([] { return Heading() == "File menu"; }, "the panel linked");
    OnUi([] { ClickButton("&Back"); });
    WaitUntil([] { return Heading() == "Contents"; }, "back to the contents");
    OnUi([] { ClickButton("&Forward"); });
    WaitUntil([] { return Heading() == "File menu"; }, "forward to the panel again");
    // Nothing lies ahead once a new page was chosen.
    OnUi([] { ClickButton("&Index"); });
    WaitUntil([] { return Heading() == "Index"; }, "index");
    EXPECT_FALSE(gui::AskUi<bool>([] {
      for (QPushButton* b : HelpWindow()->findChildren<QPushButton*>())
        if (b->text() == "&Forward") return b->isEnabled();
      // A missing Forward button counts as enabled, so the expectation fails instead of passing
      // unnoticed.
      return true;
    }));
  });
}

// Asked for from the main window, help takes the keyboard: Tab reaches a link, Return follows
// it, Esc puts the window away and the keyboard goes back where it was.
TEST(HelpWindow, AskedForFromTheMainWindowItTakesTheKeyboard) {
  struct Case {
    const char* how;
    // Called on the script's thread, because the menu's way waits between its two clicks.
    std::function<void()> ask;
  };
  const Case cases[] = {
      {"F1", [] { gui::PressKey(Qt::Key_F1); }},
      {"Help menu",
       [] {
         OnUi([] { gui::ClickMenuBarItem("&Help"); });
         WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Help menu");
         OnUi([] { gui::ClickOpenMenuItem("Help &index"); });
       }},
  };
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.how);
      WaitUntil([] { return WinQueryFocus(HWND_DESKTOP) == hwndNotebook; }, "keys in the notebook");
      c.ask();
      // The heading must be filled before it is remembered below; otherwise the page's own arrival
      // could pass for a link followed.
      WaitUntil([] { return HelpWindow() != nullptr && !Heading().isEmpty(); }, "help shown");
      WaitUntil([] { return QGuiApplication::focusWindow() == HelpWindow()->windowHandle(); },
                "the keyboard in the help window");
      // The core keeps its own active window beside Qt's focus window, and the two must agree.
      EXPECT_EQ(gui::AskUi<HWND>([] { return WinQueryActiveWindow(HWND_DESKTOP); }),
                gui::AskUi<HWND>([] { return gui::Driver().windowOf(HelpWindow()); }));

      const QString before = gui::AskUi<QString>(Heading);
      gui::PressKey(Qt::Key_Tab);
      // Focus in the browser alone isn't enough: its text cursor must stand on a link for Return
      // to follow it.
      EXPECT_TRUE(gui::AskUi<bool>([] {
        QTextBrowser* browser = HelpWindow()->findChild<QTextBrowser*>();
        return browser->hasFocus() && browser->textCursor().charFormat().isAnchor();
      })) << "Tab goes to a link";
      gui::PressKey(Qt::Key_Return);
      WaitUntil([&] { return Heading() != before; }, "the link followed");

      gui::PressKey(Qt::Key_Escape);
      WaitUntil([] { return HelpWindow() == nullptr; }, "help put away");
      EXPECT_EQ(gui::AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); }),
                gui::AskUi<HWND>([] { return hwndNotebook; }));
      // The next round's key goes to whichever window has Qt's focus, so the core's focus being
      // back in the notebook isn't enough to go on.
      WaitUntil(
          [] { return QGuiApplication::focusWindow() == gui::WidgetOf(hwndFrame)->windowHandle(); },
          "the keyboard back in the main window");
    }
  });
}

// The icon comes once the main window is drawn, and the help window, made only when help is first
// asked for, has it too.
TEST(HelpWindow, TheMainWindowOnceDrawnAndTheHelpWindowCarryTheProgramsIcon) {
  const auto carriesIcon = [](QWidget* window) {
    const QIcon icon = window->windowIcon();
    // An icon that isn't null may still lack this size: one holding only 32 by 32 fails here.
    return !icon.isNull() && icon.availableSizes().contains(QSize(48, 48));
  };
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([&] {
    WaitUntil([&] { return carriesIcon(gui::WidgetOf(hwndFrame)); }, "the main window's icon");
    WaitUntil([] { return WinQueryFocus(HWND_DESKTOP) == hwndNotebook; }, "keys in the notebook");
    gui::PressKey(Qt::Key_F1);
    WaitUntil([] { return HelpWindow() != nullptr && !Heading().isEmpty(); }, "help shown");
    // Checked without a wait, unlike the main window's: the help window must have its icon by the
    // time its page is shown.
    EXPECT_TRUE(gui::AskUi<bool>([&] { return carriesIcon(HelpWindow()); }));
  });
}

}  // namespace
