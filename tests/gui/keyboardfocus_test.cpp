// Where the keyboard goes when dialogs come and go and when help is asked for from a dialog:
// every key is given as a person gives it, to the window that has the focus.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>

#include "base/shared.h"
#include "platform/pm/help/helpwindow.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::ControlOf;
using gui::OnUi;
using gui::TopTab;
using gui::WaitUntil;
using gui::WidgetOf;

// The script's view of the core's focus.
HWND Focus() {
  return AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); });
}

// The conditions below run on the UI thread.
bool FocusIn(HWND dialog) {
  for (HWND h = WinQueryFocus(HWND_DESKTOP); h != NULLHANDLE; h = WinQueryWindow(h, QW_PARENT))
    if (h == dialog) return true;
  return false;
}

bool Shown(HWND dialog) {
  return WidgetOf(dialog) != nullptr && WidgetOf(dialog)->isVisible();
}

HWND HelpWindow() {
  QWidget* help = gui::VisibleTopLevel("helpWindow");
  return help != nullptr ? gui::Driver().windowOf(help) : NULLHANDLE;
}

int HelpPanel() {
  const pm::HelpWindow* state = pm::FindHelpWindow(HelpWindow());
  return state != nullptr && state->panel() != nullptr ? state->panel()->id : -1;
}

// The dialog with that title, once it is shown with the keyboard in it.
HWND OpenDialog(const QString& title, const std::function<void()>& open) {
  open();
  WaitUntil([&] { return gui::WindowTitled(title) != NULLHANDLE; }, title.toStdString());
  HWND dialog = AskUi<HWND>([&] { return gui::WindowTitled(title); });
  WaitUntil([&] { return FocusIn(dialog); }, "focus in " + title.toStdString());
  return dialog;
}

void OpenFromMenuBar(const QString& item) {
  OnUi([&] { gui::ClickMenuBarItem(item); });
}

void OpenColours() {
  OnUi([] { gui::ClickMenuBarItem("&Options"); });
  WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Options menu");
  OnUi([] { gui::ClickOpenMenuItem("&Colors..."); });
}

TEST(KeyboardFocus, PuttingADialogAwayGivesTheKeysBackToTheWindowThatHadThem) {
  struct Case {
    const char* menu;
    const char* title;
    bool byClose;  // the title bar's close button (the system menu's Close), else Esc
  };
  const Case cases[] = {{"&Find", "Find Card", false},
                        {"&Find", "Find Card", true},
                        {"&New", "New Card", false},
                        {"&New", "New Card", true}};
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}, {"Baker", "Beth"}, {"Cole", "Carla"}});
  program.run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.title) + (c.byClose ? ", closed" : ", Esc"));
      ASSERT_EQ(Focus(), AskUi<HWND>([] { return hwndNotebook; }));
      HWND dialog = OpenDialog(c.title, [&] { OpenFromMenuBar(c.menu); });
      if (c.byClose)
        OnUi([&] { WidgetOf(dialog)->close(); });
      else
        gui::PressKey(Qt::Key_Escape);
      WaitUntil([&] { return !Shown(dialog); }, "dialog put away");
      EXPECT_EQ(Focus(), AskUi<HWND>([] { return hwndNotebook; }));
      gui::PressKey(Qt::Key_C);
      WaitUntil([] { return TopTab() == "Cole"; }, "a letter turns to its card");
      gui::PressKey(Qt::Key_PageUp, Qt::AltModifier);
      WaitUntil([] { return TopTab() == "Baker"; }, "Alt+Page Up turns back");
      gui::PressKey(Qt::Key_A);
      WaitUntil([] { return TopTab() == "Adams"; }, "back to the first card");
    }

    // The notes had the keyboard: they have it again.
    OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndMle)); });
    WaitUntil([] { return WinQueryFocus(HWND_DESKTOP) == hwndMle; }, "focus in the notes");
    HWND find = OpenDialog("Find Card", [] { OpenFromMenuBar("&Find"); });
    gui::PressKey(Qt::Key_Escape);
    WaitUntil([&] { return !Shown(find); }, "Find put away");
    EXPECT_EQ(Focus(), AskUi<HWND>([] { return hwndMle; }));
    gui::TypeText("z");
    WaitUntil([] { return WidgetOf<QPlainTextEdit>(hwndMle)->toPlainText().contains(u'z'); },
              "the letter typed in the notes");
  });
}

TEST(KeyboardFocus, F1InADialogShowsHelpInFrontAndTheKeysStayInTheDialog) {
  struct Case {
    const char* title;
    std::function<void()> open;
    USHORT panel;
    USHORT field;  // an entry field that has the keyboard first, 0 for none
  };
  const Case cases[] = {
      {"New Card", [] { OpenFromMenuBar("&New"); }, PANEL_NEWCARD, IDC_NEWCARD_TABTEXT},
      {"Find Card", [] { OpenFromMenuBar("&Find"); }, PANEL_FIND, IDC_FIND_TEXT},
      {"Configure Colors", OpenColours, PANEL_COLORS, 0},
  };
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.title);
      HWND dialog = OpenDialog(c.title, c.open);
      const HWND focus = Focus();
      // The first time the help window opens, the second time it is open already.
      for (int time = 0; time < 2; ++time) {
        gui::PressKey(Qt::Key_F1);
        WaitUntil([&] { return HelpPanel() == c.panel; }, "help on the dialog");
        EXPECT_EQ(Focus(), focus);
        EXPECT_EQ(AskUi<HWND>([] { return WinQueryActiveWindow(HWND_DESKTOP); }), dialog);
        EXPECT_EQ(AskUi<QWindow*>([] { return QGuiApplication::focusWindow(); }),
                  AskUi<QWindow*>([&] { return WidgetOf(dialog)->windowHandle(); }));
        if (c.field != 0) {
          gui::TypeText("Ab");
          WaitUntil([&] { return ControlOf<QLineEdit>(dialog, c.field)->text().endsWith("Ab"); },
                    "typed into the dialog");
        }
        // The help window is usable beside the dialog, modal or not.
        OnUi([] {
          for (QWidget* button : gui::VisibleTopLevel("helpWindow")->findChildren<QWidget*>())
            if (button->property("text").toString() == "&Index") gui::ClickThroughWindow(button);
        });
        WaitUntil(
            [] {
              const pm::HelpWindow* state = pm::FindHelpWindow(HelpWindow());
              return state != nullptr && state->view() == pm::HelpView::kIndex;
            },
            "the help window's index");
      }
      gui::PressKey(Qt::Key_Escape);
      WaitUntil([&] { return !Shown(dialog); }, "Esc reaches the dialog");
    }
  });
}

}  // namespace
