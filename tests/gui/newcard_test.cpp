// Creating cards one after another in the New Card dialog, a tool window of the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "base/shared.h"
#include "platform/pm/notebook/notebook.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::ControlOf;
using gui::OnUi;
using gui::TopTab;
using gui::WaitUntil;
using gui::WidgetOf;

// Enters cards through the New Card dialog while it stays open beside the main window. InsertCard
// fills the two fields and presses the insert button; the tests then watch the notebook's top tab,
// the notes and the list of tabs for the result. InsertCard is called from the script, as it makes
// its own OnUi and WaitUntil calls, while CardTabs reads the notebook and belongs on the UI
// thread.
std::vector<std::string> CardTabs() {
  std::vector<std::string> tabs;
  for (const pm::NotebookPage& page : pm::FindNotebook(hwndNotebook)->pages().pages())
    if (page.style & BKA_MINOR) tabs.push_back(page.tabText);
  return tabs;
}

// Types without clearing the fields, so the wait below also needs the tab field to be empty at the
// start: "Adams" left there would keep it from ever reading just "Cole". Nothing is waited for
// after the last click; the caller waits for the card.
void InsertCard(HWND dialog, const QString& tab, const QString& notes) {
  OnUi([&] {
    gui::Click(ControlOf(dialog, IDC_NEWCARD_TABTEXT));
    QTest::keyClicks(ControlOf(dialog, IDC_NEWCARD_TABTEXT), tab);
  });
  OnUi([&] {
    gui::Click(ControlOf(dialog, IDC_NEWCARD_NOTES));
    QTest::keyClicks(ControlOf(dialog, IDC_NEWCARD_NOTES), notes);
  });
  WaitUntil([&] { return ControlOf<QLineEdit>(dialog, IDC_NEWCARD_TABTEXT)->text() == tab; },
            "tab text typed");
  OnUi([&] { gui::Click(ControlOf(dialog, IDC_NEWCARD_INSERT)); });
}

TEST(NewCard, CardsAreInsertedOneAfterAnotherFromTheToolWindow) {
  gui::GuiProgram program(gui::Deck{{"Baker", "Beth"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&New"); });
    WaitUntil([] { return gui::WindowTitled("New Card") != NULLHANDLE; }, "New Card dialog");
    HWND dialog = gui::AskUi<HWND>([] { return gui::WindowTitled("New Card"); });
    OnUi([&] {
      QWidget* window = WidgetOf(dialog);
      EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
      EXPECT_EQ(window->parentWidget(), WidgetOf(hwndFrame));
      EXPECT_EQ(window->windowModality(), Qt::NonModal);
      // The template's white background.
      EXPECT_EQ(window->palette().color(QPalette::Window), Qt::white);
    });

    InsertCard(dialog, "Adams", "Ann Adams");
    WaitUntil([] { return TopTab() == "Adams"; }, "new card on top");
    WaitUntil([] { return WidgetOf<QPlainTextEdit>(hwndMle)->toPlainText() == "Ann Adams"; },
              "new card's notes shown");
    InsertCard(dialog, "Cole", "Carla");
    WaitUntil([] { return TopTab() == "Cole"; }, "second new card on top");
    // The tabs come in notebook order, not in order of entry: Adams was added after Baker and
    // stands before it.
    EXPECT_EQ(gui::AskUi<std::vector<std::string>>(CardTabs),
              (std::vector<std::string>{"Adams", "Baker", "Cole"}));
    EXPECT_TRUE(gui::AskUi<bool>([&] { return WidgetOf(dialog)->isVisible(); }));
  });
}

TEST(NewCard, ActivatingTheMainWindowAgainGivesItsKeysBackToTheNotebook) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}, {"Cole", "Carla"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&New"); });
    WaitUntil([] { return gui::WindowTitled("New Card") != NULLHANDLE; }, "New Card dialog");
    HWND dialog = gui::AskUi<HWND>([] { return gui::WindowTitled("New Card"); });
    OnUi([&] { gui::Click(ControlOf(dialog, IDC_NEWCARD_TABTEXT)); });
    // The notebook has the keys at the start, so without this step the later wait for its focus
    // could pass before anything had moved.
    WaitUntil(
        [&] { return WinQueryFocus(HWND_DESKTOP) == WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT); },
        "focus in the tab text field");
    // The window manager makes the main window the active one, as a click on its title does.
    OnUi([] { QApplication::setActiveWindow(WidgetOf(hwndFrame)); });
    WaitUntil([] { return WinQueryFocus(HWND_DESKTOP) == hwndNotebook; }, "focus on the notebook");
    // The key goes to whatever widget Qt holds focused, not to the notebook by name, so a focus
    // left in the dialog would show.
    OnUi([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C); });
    WaitUntil([] { return TopTab() == "Cole"; }, "the letter typed turned the notebook");
    // An empty field shows that the letter did not land in the dialog.
    EXPECT_EQ(gui::AskUi<QString>(
                  [&] { return ControlOf<QLineEdit>(dialog, IDC_NEWCARD_TABTEXT)->text(); }),
              "");
  });
}

}  // namespace
