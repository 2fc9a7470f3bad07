// The pop-up menu opens at the pointer on the right mouse button and its choice is the core's.

#include <gtest/gtest.h>

#include <QTest>

#include "base/shared.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

TEST(PopupMenu, TheRightButtonOpensItAtThePointer) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    const QPoint at(60, 30);
    // The click point is relative to the notebook, so the check below maps it to screen
    // coordinates, as a pop-up's geometry is.
    OnUi([&] { QTest::mouseClick(WidgetOf(hwndNotebook), Qt::RightButton, {}, at); });
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "pop-up menu");
    OnUi([&] {
      QMenu* menu = gui::OpenMenu();
      QStringList items;
      for (QAction* action : menu->actions())
        items << action->text();
      // The texts keep their ampersands, which mark the access keys.
      EXPECT_EQ(items, (QStringList{"Print &All", "&Print Current"}));
      QPoint pointer = WidgetOf(hwndNotebook)->mapToGlobal(at);
      // The sum of both offsets may be 2 at most: (1, 1) passes, (2, 1) fails.
      EXPECT_LE((menu->geometry().topLeft() - pointer).manhattanLength(), 2);
      // Escape closes the menu without choosing an item.
      QTest::keyClick(menu, Qt::Key_Escape);
    });
    WaitUntil([] { return gui::OpenMenu() == nullptr; }, "pop-up menu closed");
  });
}

}  // namespace
