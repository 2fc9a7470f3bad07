// Turning pages with the mouse on the notebook's tabs and with the keyboard, through the real
// notebook widget.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "platform/pm/notebook.h"
#include "platform/pm/notebook_tabtext.h"
#include "platform/qt/notebookview.h"
#include "shell/shared.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

const std::vector<gui::Card> kDeck = {
    {"Adams", "Ann"}, {"Avery", "Tom"}, {"Baker", "Beth"}, {"brown", "Jim"}, {"Cole", "Carla"}};

pm::qt::NotebookView* View() {
  return WidgetOf<pm::qt::NotebookView>(hwndNotebook);
}

ULONG PageWithTab(const std::string& text) {
  for (const pm::NotebookPage& page : pm::FindNotebook(hwndNotebook)->pages().pages())
    if (page.tabText == text) return page.id;
  return 0;
}

std::string TopTab() {
  const pm::Notebook* book = pm::FindNotebook(hwndNotebook);
  const pm::NotebookPage* page = book->pages().find(book->topPage());
  return page != nullptr ? page->tabText : std::string();
}

QString ShownNotes() {
  return WidgetOf<QPlainTextEdit>(hwndMle)->toPlainText();
}

// True when the card is on top and its notes are what the notes editor shows.
void ExpectCardShown(const std::string& tab, const QString& notes) {
  WaitUntil([&] { return TopTab() == tab && ShownNotes() == notes; }, "card " + tab + " shown");
}

void ClickTab(const std::string& text) {
  OnUi([&] {
    QRect tab = View()->tabRect(PageWithTab(text));
    ASSERT_FALSE(tab.isEmpty()) << text;
    QTest::mouseClick(View(), Qt::LeftButton, {}, tab.center());
  });
}

TEST(PageTurn, ClickingATabTurnsToItsCardAndShowsItsNotes) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    ExpectCardShown("Adams", "Ann");
    ClickTab("Avery");
    ExpectCardShown("Avery", "Tom");
    // A letter's tab leads on to the letter's first card.
    ClickTab("~C");
    ExpectCardShown("Cole", "Carla");
    ClickTab("~B");
    ExpectCardShown("Baker", "Beth");
  });
}

TEST(PageTurn, PageButtonsTurnToTheNextAndPreviousCard) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    ExpectCardShown("Adams", "Ann");
    OnUi([] { QTest::mouseClick(View(), Qt::LeftButton, {}, View()->nextButtonRect().center()); });
    ExpectCardShown("Avery", "Tom");
    OnUi([] { QTest::mouseClick(View(), Qt::LeftButton, {}, View()->backButtonRect().center()); });
    ExpectCardShown("Adams", "Ann");
  });
}

TEST(PageTurn, KeysOnTheNotebookTurnPages) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* tab;
    const char* notes;
  };
  const Step steps[] = {
      {Qt::Key_PageDown, Qt::AltModifier, "Avery", "Tom"},
      {Qt::Key_PageDown, Qt::AltModifier, "Baker", "Beth"},  // over the divider of B
      {Qt::Key_PageUp, Qt::AltModifier, "Avery", "Tom"},     // back over it to the last A
      {Qt::Key_C, Qt::NoModifier, "Cole", "Carla"},          // a letter goes to its divider
      {Qt::Key_A, Qt::NoModifier, "Adams", "Ann"},
  };
  gui::GuiProgram program(kDeck);
  program.run([&] {
    ExpectCardShown("Adams", "Ann");
    for (const Step& step : steps) {
      OnUi([&] { QTest::keyClick(View(), step.key, step.modifiers); });
      ExpectCardShown(step.tab, step.notes);
      EXPECT_EQ(AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); }),
                AskUi<HWND>([] { return hwndNotebook; }))
          << step.tab;
    }
  });
}

}  // namespace
