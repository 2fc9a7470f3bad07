// A deck with more tabs than a narrow main window holds: the rows scroll to show the card on top
// whatever turns to it, their arrows scroll them with the mouse, and the window manager cannot
// make the window so small that the notes disappear.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/shared.h"
#include "platform/driver/actions.h"
#include "platform/driver/view.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/qt/notebookview.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::TopTab;
using gui::WaitUntil;
using gui::WidgetOf;

// Thirteen letters, eight cards under M: neither row fits a window 260 pels wide.
const gui::Deck kDeck = {{"Adams", "a"},  {"Baker", "b"},   {"Cole", "c"},    {"Dunn", "d"},
                         {"Evans", "e"},  {"Fox", "f"},     {"Grant", "g"},   {"Hale", "h"},
                         {"Irwin", "i"},  {"Jones", "j"},   {"King", "k"},    {"Lee", "l"},
                         {"Mason", "m1"}, {"Meyer", "m2"},  {"Miller", "m3"}, {"Mills", "m4"},
                         {"Moore", "m5"}, {"Morgan", "m6"}, {"Murphy", "m7"}, {"Myers", "m8"}};

constexpr int kNarrow = 260;

pm::qt::NotebookView* View() {
  return WidgetOf<pm::qt::NotebookView>(hwndNotebook);
}

// UI thread: the tab texts a row shows, in order.
std::vector<std::string> Shown(bool major) {
  std::vector<std::string> texts;
  for (const pm::qt::NotebookTab& tab : View()->tabs().tabs)
    if (tab.major == major && tab.shown)
      texts.push_back(pm::FindNotebook(hwndNotebook)->pages().find(tab.pageId)->tabText);
  return texts;
}

// UI thread: the top card's tab and its letter's are drawn, wholly inside the notebook.
bool TopTabsShown() {
  const pm::qt::NotebookTabs& tabs = View()->tabs();
  int current = 0;
  for (const pm::qt::NotebookTab& tab : tabs.tabs)
    if (tab.current) {
      if (!tab.shown || !View()->rect().contains(tab.rect)) return false;
      ++current;
    }
  return current == 2;
}

QSize FrameSize() {
  SWP swp{};
  WinQueryWindowPos(hwndFrame, &swp);
  return {static_cast<int>(swp.cx), static_cast<int>(swp.cy)};
}

void MakeNarrow() {
  // As the window manager does when the user drags the window's edge.
  OnUi([] { WidgetOf(hwndFrame)->resize(kNarrow, 360); });
  WaitUntil([] { return FrameSize().width() == kNarrow && View()->width() == kNarrow; },
            "a narrow window");
}

void ExpectOnTop(const std::string& tab) {
  WaitUntil([&] { return TopTab() == tab; }, tab + " on top");
  EXPECT_TRUE(AskUi<bool>(TopTabsShown)) << tab << "'s tabs are shown";
}

TEST(TabRows, TheTopCardsTabsStayShownWhateverTheKeysTurnTo) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    MakeNarrow();
    ExpectOnTop("Adams");
    EXPECT_TRUE(AskUi<bool>([] { return !View()->tabs().majorArrows.next.isEmpty(); }))
        << "the letter row scrolls";
    gui::PressKey(Qt::Key_M);  // the last letter, beyond the window's edge
    ExpectOnTop("Mason");
    for (const char* card : {"Meyer", "Miller", "Mills", "Moore", "Morgan", "Murphy", "Myers"}) {
      gui::PressKey(Qt::Key_PageDown, Qt::AltModifier);
      ExpectOnTop(card);
    }
    EXPECT_TRUE(AskUi<bool>([] { return !View()->tabs().minorArrows.back.isEmpty(); }))
        << "the card row scrolls";
    gui::PressKey(Qt::Key_B);
    ExpectOnTop("Baker");
    gui::PressKey(Qt::Key_Right);  // the next letter
    ExpectOnTop("Cole");
    // Wider again, the window shows the top card's tabs too.
    OnUi([] { WidgetOf(hwndFrame)->resize(kNarrow + 40, 360); });
    WaitUntil([] { return View()->width() == kNarrow + 40; }, "a wider window");
    EXPECT_TRUE(AskUi<bool>(TopTabsShown));
  });
}

TEST(TabRows, AnArrowClickScrollsItsRowByOneTabAndATabClickTurnsThere) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    MakeNarrow();
    ExpectOnTop("Adams");
    const std::vector<std::string> before =
        AskUi<std::vector<std::string>>([] { return Shown(true); });
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before.front(), "~A");
    OnUi([] {
      gui::ClickThroughWindow(View(), Qt::LeftButton, View()->tabs().majorArrows.next.center());
    });
    WaitUntil([&] { return Shown(true).front() == before[1]; }, "the letters one tab on");
    EXPECT_EQ(AskUi<std::vector<std::string>>([] { return Shown(true); }).size(), before.size());
    EXPECT_EQ(AskUi<std::string>(TopTab), "Adams") << "scrolling turns no page";
    EXPECT_FALSE(AskUi<bool>(TopTabsShown)) << "A scrolled out of view";
    // The letter now first in the row turns there when clicked.
    OnUi([] {
      const pm::qt::NotebookTabs& tabs = View()->tabs();
      for (const pm::qt::NotebookTab& tab : tabs.tabs)
        if (tab.major && tab.shown) {
          gui::ClickThroughWindow(View(), Qt::LeftButton, tab.rect.center());
          return;
        }
    });
    ExpectOnTop("Baker");
    OnUi([] {
      gui::ClickThroughWindow(View(), Qt::LeftButton, View()->tabs().majorArrows.back.center());
    });
    WaitUntil([&] { return Shown(true) == before; }, "the letters back at A");
    EXPECT_EQ(AskUi<std::string>(TopTab), "Baker");
  });
}

// Assistive technology reads every tab of a row, those scrolled out of view as offscreen, and
// finds the row's arrows as buttons, unavailable at the row's end.
TEST(TabRows, ScreenReadersListEveryTabAndTheArrows) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    MakeNarrow();
    ExpectOnTop("Adams");
    OnUi([] {
      QAccessibleInterface* book = QAccessible::queryAccessibleInterface(View());
      ASSERT_NE(book, nullptr);
      QAccessibleInterface* letters = nullptr;
      std::map<QString, QAccessibleInterface*> buttons;
      for (int i = 0; i < book->childCount(); ++i) {
        QAccessibleInterface* part = book->child(i);
        if (part->role() == QAccessible::PageTabList &&
            part->text(QAccessible::Name) == "Letter tabs")
          letters = part;
        if (part->role() == QAccessible::Button) buttons[part->text(QAccessible::Name)] = part;
      }
      ASSERT_NE(letters, nullptr);
      ASSERT_EQ(letters->childCount(), 13) << "every letter, shown or not";
      const std::vector<std::string> shown = Shown(true);
      for (int i = 0; i < letters->childCount(); ++i) {
        QAccessibleInterface* tab = letters->child(i);
        const std::string name = "~" + tab->text(QAccessible::Name).toStdString();
        const bool isShown = std::find(shown.begin(), shown.end(), name) != shown.end();
        EXPECT_EQ(tab->state().offscreen, !isShown) << name;
        EXPECT_EQ(tab->rect().isEmpty(), !isShown) << name;
        EXPECT_EQ(tab->parent(), letters);
      }
      for (const char* name :
           {"Previous page", "Next page", "Scroll letter tabs left", "Scroll letter tabs right"})
        EXPECT_TRUE(buttons.count(name)) << name;
      EXPECT_TRUE(buttons.at("Scroll letter tabs left")->state().disabled) << "at the start";
      EXPECT_FALSE(buttons.at("Scroll letter tabs right")->state().disabled);
      EXPECT_FALSE(buttons.at("Scroll letter tabs right")->state().invisible);
      EXPECT_TRUE(buttons.at("Scroll card tabs left")->state().invisible) << "A's cards fit";
      buttons.at("Scroll letter tabs right")
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::pressAction());
    });
    WaitUntil([] { return Shown(true).front() == "~B"; }, "the letters one tab on");
  });
}

TEST(TabRows, TheMainWindowIsNeverSmallerThanItsMinimum) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    const QSize least = AskUi<QSize>([] {
      const POINTL size = pm::view::MinimumSizeOf(hwndFrame);
      return QSize(static_cast<int>(size.x), static_cast<int>(size.y));
    });
    ASSERT_GT(least.width(), 0);
    ASSERT_GT(least.height(), 0);
    EXPECT_EQ(AskUi<QSize>([] { return WidgetOf(hwndFrame)->minimumSize(); }), least)
        << "the window manager knows the minimum";
    // The window manager sizes the window as small as it lets it.
    OnUi([] { WidgetOf(hwndFrame)->resize(40, 30); });
    WaitUntil([&] { return FrameSize() == least; }, "the window at its minimum");
    // One that ignores the minimum is not followed: the core keeps it, and the window follows.
    OnUi([] { pm::post::Place(hwndFrame, 0, 0, 40, 30); });
    WaitUntil([&] { return FrameSize() == least && WidgetOf(hwndFrame)->size() == least; },
              "the window still at its minimum");
    EXPECT_TRUE(AskUi<bool>(TopTabsShown));
    const QRect page = AskUi<QRect>([] { return View()->tabs().page; });
    EXPECT_GE(page.height(),
              3 * AskUi<int>([] { return pm::FindNotebook(hwndNotebook)->layout().majorTab.cy; }))
        << "the notes keep a usable height";
    EXPECT_TRUE(AskUi<bool>([] {
      QWidget* notes = WidgetOf(hwndMle);
      return notes->isVisible() && notes->height() > 0 && notes->width() > 0;
    }));
  });
}

}  // namespace
