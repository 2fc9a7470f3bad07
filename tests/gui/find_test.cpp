// Finding cards through the Find dialog's real controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "base/shared.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::ControlOf;
using gui::OnUi;
using gui::TopTab;
using gui::WaitUntil;

// Both hits and the miss are judged by the card on top, so each click is followed by a wait for
// the tab or message box it should bring up.
TEST(Find, FindAndFindNextTurnToTheCardsHoldingTheText) {
  // The cards are handed over as Clark, Baker, Adams, yet the hits are expected as Adams and then
  // Clark: the search follows the order of the tabs, not of this list. Baker lies between them and
  // is passed over, since "Elm Street" lacks the text.
  gui::GuiProgram program(
      gui::Deck{{"Clark", "3 Oak Lane"}, {"Baker", "Elm Street"}, {"Adams", "1 Oak Road"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&Find"); });
    WaitUntil([] { return gui::WindowTitled("Find Card") != NULLHANDLE; }, "Find dialog");
    HWND find = gui::AskUi<HWND>([] { return gui::WindowTitled("Find Card"); });
    EXPECT_TRUE(gui::AskUi<bool>([&] { return gui::WidgetOf(find)->windowFlags() & Qt::Tool; }));
    OnUi([&] {
      gui::Click(ControlOf(find, IDC_FIND_TEXT));
      QTest::keyClicks(ControlOf(find, IDC_FIND_TEXT), "oak");
    });
    OnUi([&] { gui::Click(ControlOf(find, IDC_FIND_FIND)); });
    WaitUntil([] { return TopTab() == "Adams"; }, "first card holding it");
    OnUi([&] { gui::Click(ControlOf(find, IDC_FIND_NEXT)); });
    WaitUntil([] { return TopTab() == "Clark"; }, "next card holding it");
    // With the case check box on, "oak" is in no card.
    OnUi([&] { gui::Click(ControlOf(find, IDC_FIND_CASE)); });
    OnUi([&] { gui::Click(ControlOf(find, IDC_FIND_FIND)); });
    WaitUntil([] { return gui::VisibleTopLevel("messageBox") != nullptr; }, "not found");
    // A search that finds nothing leaves the card of the last hit on top.
    EXPECT_EQ(TopTab(), "Clark");
  });
}

TEST(Find, TheCaseCheckBoxShowsTheCoresCheckState) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Oak"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&Find"); });
    WaitUntil([] { return gui::WindowTitled("Find Card") != NULLHANDLE; }, "Find dialog");
    HWND find = gui::AskUi<HWND>([] { return gui::WindowTitled("Find Card"); });
    auto shown = [find] {
      return gui::AskUi<bool>(
          [find] { return ControlOf<QCheckBox>(find, IDC_FIND_CASE)->isChecked(); });
    };
    // Asks the control by message instead of reading the widget, so that the two answers can be
    // compared and a widget out of step with the core shows up.
    auto core = [find] {
      return gui::AskUi<bool>([find] {
        return WinSendDlgItemMsg(find, IDC_FIND_CASE, BM_QUERYCHECK, MPVOID, MPVOID) != nullptr;
      });
    };
    // Clicks toggle the core's box, and the widget follows it each time.
    for (bool expected : {true, false, true}) {
      // The click enters through the top-level window, so Qt itself finds the box under the
      // pointer. The first expected value is true because the box starts unchecked.
      OnUi([find] { gui::ClickThroughWindow(ControlOf(find, IDC_FIND_CASE)); });
      EXPECT_EQ(core(), expected);
      EXPECT_EQ(shown(), expected);
    }
    // A state the program sets is shown too.
    OnUi([find] { WinSendDlgItemMsg(find, IDC_FIND_CASE, BM_SETCHECK, MPFROMSHORT(0), MPVOID); });
    // The third click left the box checked, so an unchecked widget here can only come from the
    // message.
    EXPECT_FALSE(shown());
  });
}

}  // namespace
