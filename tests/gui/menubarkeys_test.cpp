// The menu bar from the keyboard: once entered, Left and Right move along all its items, the
// submenus' and the commands' alike, Return runs a command, Esc gives the keys back, and no key
// reaches the notebook on the way. The bar is "File Edit Options New Delete Find Help", where
// New, Delete and Find are commands.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "base/shared.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::PressKey;
using gui::TopTab;
using gui::WaitUntil;
using gui::WidgetOf;

const gui::Deck kDeck = {{"Clark", "3 Oak Lane"}, {"Baker", "Elm Street"}, {"Adams", "1 Oak Road"}};

QString OpenMenuTitle() {
  QMenu* menu = gui::OpenMenu();
  return menu != nullptr ? menu->title() : QString();
}

HWND CoreFocus() {
  return AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); });
}

void ExpectKeysOn(const HWND& window) {
  WaitUntil([&] { return gui::FocusWidget() == WidgetOf(window); }, "keys given back");
  EXPECT_EQ(CoreFocus(), AskUi<HWND>([&] { return window; }));
}

// Presses the key the number of times; the notebook's top page stays Adams all the way.
void PressAlongTheBar(Qt::Key key, int times) {
  for (int press = 0; press < times; ++press) {
    PressKey(key);
    EXPECT_EQ(AskUi<std::string>(TopTab), "Adams") << "press " << press + 1;
  }
}

QMenuBar* MenuBar() {
  return WidgetOf<QMenuBar>(WinWindowFromID(hwndFrame, FID_MENU));
}

HWND FindDialog() {
  return gui::WindowTitled("Find Card");
}

TEST(MenuBarKeys, FromEveryWayIntoTheBarTheArrowsReachFindAndReturnRunsIt) {
  struct Way {
    const char* name;
    std::function<void()> enter;
    QString opens;  // the submenu entering opens
    Qt::Key along;
    QString next;  // the submenu the first press opens
    int presses;   // to Find
  };
  const Way ways[] = {
      {"F10", [] { PressKey(Qt::Key_F10); }, "&File", Qt::Key_Right, "&Edit", 5},
      {"a lone Alt", [] { PressKey(Qt::Key_Alt); }, "&File", Qt::Key_Right, "&Edit", 5},
      {"Alt+E", [] { PressKey(Qt::Key_E, Qt::AltModifier); }, "&Edit", Qt::Key_Right, "&Options",
       4},
      {"F10, Left round the end", [] { PressKey(Qt::Key_F10); }, "&File", Qt::Key_Left, "&Help", 2},
      {"a click on File", [] { OnUi([] { gui::ClickMenuBarItem("&File"); }); }, "&File",
       Qt::Key_Right, "&Edit", 5},
  };
  gui::GuiProgram program(kDeck);
  program.run([&] {
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      ExpectKeysOn(hwndNotebook);
      way.enter();
      WaitUntil([&] { return OpenMenuTitle() == way.opens; }, "submenu opened");
      PressAlongTheBar(way.along, 1);
      WaitUntil([&] { return OpenMenuTitle() == way.next; }, "next submenu opened");
      PressAlongTheBar(way.along, way.presses - 1);
      EXPECT_EQ(AskUi<QMenu*>(gui::OpenMenu), nullptr);
      PressKey(Qt::Key_Return);
      WaitUntil([] { return FindDialog() != NULLHANDLE; }, "Find dialog by Return");
      EXPECT_EQ(AskUi<std::string>(TopTab), "Adams");
      // The bar gave the keys back before the command ran, so they come back from the dialog.
      PressKey(Qt::Key_Escape);
      WaitUntil([] { return FindDialog() == NULLHANDLE; }, "Find dialog put away");
    }
    ExpectKeysOn(hwndNotebook);
  });
}

TEST(MenuBarKeys, OnACommandNoKeyReachesTheNotebookAndEscOrAClickGivesTheKeysBack) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    const HWND* keysGoTo;
  };
  const Way ways[] = {
      {"Esc", [] { PressKey(Qt::Key_Escape); }, &hwndNotebook},
      {"a click into the notes", [] { OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndMle)); }); },
       &hwndMle},
  };
  gui::GuiProgram program(kDeck);
  program.run([&] {
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      PressKey(Qt::Key_F10);
      WaitUntil([] { return OpenMenuTitle() == "&File"; }, "File menu by F10");
      PressAlongTheBar(Qt::Key_Right, 3);  // New
      EXPECT_EQ(AskUi<QMenu*>(gui::OpenMenu), nullptr);
      // Keys that turn the notebook's pages: here the bar has them.
      const std::pair<Qt::Key, Qt::KeyboardModifiers> turns[] = {
          {Qt::Key_PageDown, Qt::AltModifier}, {Qt::Key_C, Qt::NoModifier}, {Qt::Key_Up, {}}};
      for (const auto& [key, modifiers] : turns) {
        PressKey(key, modifiers);
        EXPECT_EQ(AskUi<std::string>(TopTab), "Adams")
            << QKeySequence(key | modifiers).toString().toStdString();
      }
      way.leave();
      ExpectKeysOn(*way.keysGoTo);
      EXPECT_EQ(AskUi<QAction*>([] { return MenuBar()->activeAction(); }), nullptr);
      EXPECT_EQ(AskUi<HWND>([] { return gui::WindowTitled("New Card"); }), NULLHANDLE);
      PressKey(Qt::Key_PageDown, Qt::AltModifier);
      WaitUntil([] { return TopTab() == "Baker"; }, "Alt+Page Down turns the page");
      PressKey(Qt::Key_PageUp, Qt::AltModifier);
      WaitUntil([] { return TopTab() == "Adams"; }, "Alt+Page Up turns back");
    }
  });
}

}  // namespace
