// What a user sees of a page turn and of File Open: every state of the main window that reaches
// the screen, taken from the window's pixels after each repaint, shows a card's tab with that
// card's own notes; and a page turn or a typed character is one repaint of the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/shared.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/qt/flushwatcher.h"
#include "platform/qt/notebookview.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::PressKey;
using gui::ShownNotes;
using gui::TopTab;
using gui::WaitUntil;
using gui::WidgetOf;

const gui::Deck kDeck = {
    {"Adams", "Ann"}, {"Avery", "Tom"}, {"Baker", "Beth"}, {"brown", "Jim"}, {"Cole", "Carla"}};

// One card as the main window showed it once the program had settled.
struct Look {
  std::string card;
  QImage shot;
};

// One repaint of the main window that reached the screen.
struct Flush {
  QImage shot;
  std::vector<QWidget*> painted;
};

// Records the main window's pixels after each of its repaints; made and used on the UI thread.
// A card is told by the window without the notes, its notes by the notes editor's part. The
// focus outline a tab gets when the window is activated is left out of the comparison: the
// desktop gives the keyboard back after a dialog when it will.
class ScreenStates {
 public:
  ScreenStates() : window_(WidgetOf(hwndFrame)) {
    QWidget* notes = WidgetOf(hwndMle);
    notes_ = QRect(notes->mapTo(window_, QPoint(0, 0)), notes->size());
  }

  void start() {
    flushes.clear();
    watcher_ = std::make_unique<pm::qt::FlushWatcher>(
        [this](QWidget* window, const std::vector<QWidget*>& painted) {
          if (window == window_) flushes.push_back({shown(), painted});
        });
  }
  void stop() { watcher_.reset(); }

  Look look(const std::string& card) {
    auto* notebook = WidgetOf<pm::qt::NotebookView>(hwndNotebook);
    for (const pm::NotebookPage& page : pm::FindNotebook(hwndNotebook)->pages().pages()) {
      QRect tab = notebook->tabRect(page.id);
      if (!tab.isEmpty()) tabs_.push_back(tab.translated(notebook->mapTo(window_, QPoint(0, 0))));
    }
    return {card, shown()};
  }

  // Empty when the shot shows a known card's tab with that card's notes, else what it shows.
  std::string judge(const QImage& shot, const std::vector<Look>& known) const {
    const QImage tabs = withoutNotes(shot);
    const Look* tabsOf = nullptr;
    for (const Look& look : known)
      if (withoutNotes(look.shot) == tabs) tabsOf = &look;
    if (tabsOf == nullptr) return "tabs of no card settled before or after";
    const QImage notes = shot.copy(notes_);
    if (tabsOf->shot.copy(notes_) == notes) return {};
    for (const Look& look : known)
      if (look.shot.copy(notes_) == notes)
        return "the notes of " + look.card + " under the tab of " + tabsOf->card;
    return "notes of no card (blank or half drawn) under the tab of " + tabsOf->card;
  }

  std::vector<Flush> flushes;

 private:
  QImage shown() const { return window_->screen()->grabWindow(window_->winId()).toImage(); }

  QImage withoutNotes(const QImage& shot) const {
    QImage out = shot;
    QPainter painter(&out);
    painter.fillRect(notes_, Qt::magenta);
    for (const QRect& tab : tabs_) {
      const QRect outline = tab.adjusted(3, 3, -4, -2);
      painter.setClipRegion(QRegion(outline.adjusted(-1, -1, 1, 1)) -
                            QRegion(outline.adjusted(2, 2, -2, -2)));
      painter.fillRect(outline.adjusted(-1, -1, 1, 1), Qt::magenta);
    }
    return out;
  }

  QWidget* window_;
  QRect notes_;
  std::vector<QRect> tabs_;  // every tab a look showed
  std::unique_ptr<pm::qt::FlushWatcher> watcher_;
};

void ExpectEveryStateShowsOneCard(const ScreenStates& states, const std::vector<Look>& known,
                                  const std::string& action) {
  for (std::size_t i = 0; i < states.flushes.size(); ++i) {
    const std::string wrong = states.judge(states.flushes[i].shot, known);
    EXPECT_TRUE(wrong.empty()) << action << ", screen state " << i + 1 << " of "
                               << states.flushes.size() << ": " << wrong;
  }
}

// How often the widget painted in the recorded repaints.
std::size_t PaintsOf(const ScreenStates& states, const QWidget* widget) {
  std::size_t n = 0;
  for (const Flush& flush : states.flushes)
    n += static_cast<std::size_t>(std::count(flush.painted.begin(), flush.painted.end(), widget));
  return n;
}

void ExpectCardShown(const std::string& tab, const std::string& notes) {
  WaitUntil([&] { return TopTab() == tab && ShownNotes() == QString::fromStdString(notes); },
            "card " + tab + " shown");
}

TEST(ScreenStates, APageTurnIsOneRepaintShowingTheNewCardWithItsOwnNotes) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* tab;
    const char* notes;
  };
  const Step steps[] = {
      {Qt::Key_PageDown, Qt::AltModifier, "Avery", "Tom"},
      {Qt::Key_PageDown, Qt::AltModifier, "Baker", "Beth"},  // over the divider of B
      {Qt::Key_PageDown, Qt::AltModifier, "brown", "Jim"},
      {Qt::Key_PageUp, Qt::AltModifier, "Baker", "Beth"},
      {Qt::Key_C, Qt::NoModifier, "Cole", "Carla"},  // to the letter's divider and on
  };
  gui::GuiProgram program(kDeck);
  program.run([&] {
    ExpectCardShown("Adams", "Ann");
    ScreenStates* states = nullptr;
    OnUi([&] {
      QApplication::setCursorFlashTime(0);  // a blinking cursor would repaint by itself
      states = new ScreenStates;
    });
    // A first turn puts the keyboard on the notebook, where the turns leave it.
    PressKey(Qt::Key_PageDown, Qt::AltModifier);
    ExpectCardShown("Avery", "Tom");
    PressKey(Qt::Key_PageUp, Qt::AltModifier);
    ExpectCardShown("Adams", "Ann");
    Look before = AskUi<Look>([&] { return states->look("Adams"); });
    for (const Step& step : steps) {
      OnUi([&] { states->start(); });
      PressKey(step.key, step.modifiers);
      ExpectCardShown(step.tab, step.notes);
      OnUi([&] {
        states->stop();
        const Look after = states->look(step.tab);
        const std::string turn = std::string("the turn to ") + step.tab;
        ExpectEveryStateShowsOneCard(*states, {before, after}, turn);
        EXPECT_EQ(states->flushes.size(), 1u) << "repaints of " << turn;
        EXPECT_EQ(PaintsOf(*states, WidgetOf(hwndNotebook)), 1u) << turn;
        EXPECT_EQ(PaintsOf(*states, WidgetOf<QPlainTextEdit>(hwndMle)->viewport()), 1u) << turn;
        before = after;
      });
    }
    // A character typed into the notes is drawn in one repaint of the notes alone.
    PressKey(Qt::Key_Tab);
    WaitUntil([] { return gui::FocusWidget() == WidgetOf(hwndMle); }, "the keyboard in the notes");
    OnUi([&] { states->start(); });
    gui::TypeText("x");
    WaitUntil([] { return ShownNotes().contains(u'x'); }, "the character typed shown");
    OnUi([&] {
      states->stop();
      EXPECT_EQ(states->flushes.size(), 1u) << "repaints of a typed character";
      EXPECT_EQ(PaintsOf(*states, WidgetOf(hwndNotebook)), 0u) << "a typed character";
      delete states;
    });
  });
}

TEST(ScreenStates, EveryStateOfFileOpenShowsACardWithItsOwnNotes) {
  gui::GuiProgram program(kDeck);
  gui::WriteDeckFile((program.folder() / "other.tcf").string(),
                     {{"Zeller", "Zoe"}, {"Young", "Yves"}});
  std::filesystem::current_path(program.folder());
  program.run([&] {
    ExpectCardShown("Adams", "Ann");
    ScreenStates* states = nullptr;
    OnUi([&] { states = new ScreenStates; });
    PressKey(Qt::Key_F, Qt::AltModifier);
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "File menu");
    PressKey(Qt::Key_O);
    WaitUntil([] { return qobject_cast<QLineEdit*>(gui::FocusWidget()) != nullptr; },
              "the keyboard in the file name");
    PressKey(Qt::Key_A, Qt::ControlModifier);
    gui::TypeText("other.tcf");
    const Look before = AskUi<Look>([&] { return states->look("Adams"); });
    OnUi([&] { states->start(); });
    PressKey(Qt::Key_Return);
    ExpectCardShown("Young", "Yves");
    OnUi([&] {
      states->stop();
      ExpectEveryStateShowsOneCard(*states, {before, states->look("Young")}, "File Open");
      EXPECT_FALSE(states->flushes.empty());
      delete states;
    });
  });
}

}  // namespace
