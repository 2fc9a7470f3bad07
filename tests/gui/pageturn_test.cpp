// Turning pages with the mouse on the notebook's tabs and with the keyboard, through the real
// notebook widget; what reaches the screen of a turn.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "base/shared.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/notebook/tabtext.h"
#include "platform/qt/notebookview.h"
#include "platform/qt/noteseditor.h"
#include "tests/gui/guiprogram.h"
#include "tests/gui/screenstates.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::ShownNotes;
using gui::TopTab;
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

struct KeyTurn {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* tab;
  const char* notes;
};
const KeyTurn kKeyTurns[] = {
    {Qt::Key_PageDown, Qt::AltModifier, "Avery", "Tom"},
    {Qt::Key_PageDown, Qt::AltModifier, "Baker", "Beth"},  // over the divider of B
    {Qt::Key_PageUp, Qt::AltModifier, "Avery", "Tom"},     // back over it to the last A
    {Qt::Key_C, Qt::NoModifier, "Cole", "Carla"},          // a letter goes to its divider
    {Qt::Key_A, Qt::NoModifier, "Adams", "Ann"},
};

TEST(PageTurn, KeysOnTheNotebookTurnPages) {
  gui::GuiProgram program(kDeck);
  program.run([&] {
    ExpectCardShown("Adams", "Ann");
    for (const KeyTurn& step : kKeyTurns) {
      gui::PressKey(step.key, step.modifiers);
      ExpectCardShown(step.tab, step.notes);
      EXPECT_EQ(AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); }),
                AskUi<HWND>([] { return hwndNotebook; }))
          << step.tab;
    }
  });
}

// Every state of the window that reaches the screen, taken from its pixels after each repaint.
TEST(PageTurn, IsOneRepaintShowingTheNewCardWithItsOwnNotes) {
  gui::GuiProgram program(kDeck);
  program.run([&] {
    ExpectCardShown("Adams", "Ann");
    gui::ScreenStates* states = nullptr;
    OnUi([&] {
      QApplication::setCursorFlashTime(0);  // a blinking cursor would repaint by itself
      states = new gui::ScreenStates;
    });
    // A first turn puts the keyboard on the notebook, where the turns leave it.
    gui::PressKey(Qt::Key_PageDown, Qt::AltModifier);
    ExpectCardShown("Avery", "Tom");
    gui::PressKey(Qt::Key_PageUp, Qt::AltModifier);
    ExpectCardShown("Adams", "Ann");
    gui::Look before = AskUi<gui::Look>([&] { return states->look("Adams"); });
    for (const KeyTurn& step : kKeyTurns) {
      OnUi([&] { states->start(); });
      gui::PressKey(step.key, step.modifiers);
      ExpectCardShown(step.tab, step.notes);
      OnUi([&] {
        states->stop();
        const gui::Look after = states->look(step.tab);
        const std::string turn = std::string("the turn to ") + step.tab;
        states->expectEachShowsOneCard({before, after}, turn);
        EXPECT_EQ(states->flushes.size(), 1u) << "repaints of " << turn;
        EXPECT_EQ(states->paintsOf(View()), 1u) << turn;
        EXPECT_EQ(states->paintsOf(WidgetOf<QPlainTextEdit>(hwndMle)->viewport()), 1u) << turn;
        before = after;
      });
    }
    // A character typed into the notes is drawn in one repaint of the notes alone.
    gui::PressKey(Qt::Key_Tab);
    WaitUntil([] { return gui::FocusWidget() == WidgetOf(hwndMle); }, "the keyboard in the notes");
    OnUi([&] { states->start(); });
    gui::TypeText("x");
    WaitUntil([] { return ShownNotes().contains(u'x'); }, "the character typed shown");
    OnUi([&] {
      states->stop();
      EXPECT_EQ(states->flushes.size(), 1u) << "repaints of a typed character";
      EXPECT_EQ(states->paintsOf(View()), 0u) << "a typed character";
      delete states;
    });
  });
}

// The notebook as the screen shows it and as it draws when drawn whole, with the notes editor's
// window over its page left out of both.
std::pair<QImage, QImage> NotebookShownAndWhole() {
  QWidget* window = View()->window();
  const QPoint origin = View()->mapTo(window, QPoint(0, 0));
  QImage shown = window->screen()
                     ->grabWindow(window->winId())
                     .toImage()
                     .copy(QRect(origin, View()->size()))
                     .convertToFormat(QImage::Format_RGB32);
  QImage whole = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QWidget* notes = WidgetOf(hwndMle);
  const QRect over(notes->mapTo(window, QPoint(0, 0)) - origin, notes->size());
  for (QImage* image : {&shown, &whole})
    QPainter(image).fillRect(over, Qt::black);
  return {shown, whole};
}

// A turn repaints only where the notebook changed, and that is everything that changed: across
// letters the rows of card tabs, the letters' tabs and the back pages after the row.
TEST(PageTurn, LeavesTheNotebookAsItLooksDrawnWhole) {
  gui::GuiProgram program(kDeck);
  program.run([&] {
    ExpectCardShown("Adams", "Ann");
    auto expectDrawnWhole = [](const std::string& turn) {
      OnUi([&] {
        const auto [shown, whole] = NotebookShownAndWhole();
        EXPECT_TRUE(shown == whole) << "after the turn to " << turn;
      });
    };
    for (const KeyTurn& step : kKeyTurns) {
      gui::PressKey(step.key, step.modifiers);
      ExpectCardShown(step.tab, step.notes);
      expectDrawnWhole(step.tab);
    }
    for (const auto& [tab, card, notes] : {std::tuple{"~B", "Baker", "Beth"},
                                           {"brown", "brown", "Jim"},
                                           {"~C", "Cole", "Carla"},
                                           {"~A", "Adams", "Ann"}}) {
      ClickTab(tab);
      ExpectCardShown(card, notes);
      expectDrawnWhole(card);
    }
  });
}

// Records, at every paint of the notes editor, the card on top and the text painted (none while
// the editor is frozen).
class PaintRecorder : public QObject {
 public:
  std::vector<std::pair<std::string, QString>> paints;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      paints.emplace_back(
          TopTab(), WidgetOf<pm::qt::NotesEditor>(hwndMle)->drawsText() ? ShownNotes() : QString());

    return false;
  }
};

TEST(PageTurn, NoPaintShowsOneCardsNotesOnAnothersPage) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    ExpectCardShown("Adams", "Ann");
    PaintRecorder* recorder = nullptr;  // made on the UI thread, which filters the events
    OnUi([&] {
      recorder = new PaintRecorder;
      WidgetOf<QPlainTextEdit>(hwndMle)->viewport()->installEventFilter(recorder);
    });
    for (const char* tab : {"~B", "brown", "~C", "~A", "Avery"})
      ClickTab(tab);
    ExpectCardShown("Avery", "Tom");
    const std::map<std::string, QString> notes{
        {"Adams", "Ann"}, {"Avery", "Tom"}, {"Baker", "Beth"}, {"brown", "Jim"}, {"Cole", "Carla"}};
    OnUi([&] {
      WidgetOf<QPlainTextEdit>(hwndMle)->viewport()->removeEventFilter(recorder);
      EXPECT_FALSE(recorder->paints.empty());
      for (const auto& [top, painted] : recorder->paints) {
        if (painted.isEmpty()) continue;
        EXPECT_EQ(painted, notes.at(top)) << "painted on the page of " << top;
      }
      // Each card's notes were drawn once it was on top.
      for (const char* tab : {"Baker", "brown", "Cole", "Adams", "Avery"}) {
        EXPECT_NE(std::find(recorder->paints.begin(), recorder->paints.end(),
                            std::pair<std::string, QString>(tab, notes.at(tab))),
                  recorder->paints.end())
            << tab;
      }
      delete recorder;
    });
  });
}

}  // namespace
