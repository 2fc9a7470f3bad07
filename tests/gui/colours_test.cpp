// The modal Configure Colors dialog: a colour chosen in its drop-down list and applied paints
// the notes and the tabs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <thread>

#include "base/shared.h"
#include "platform/pm/notebook/notebook.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::ControlOf;
using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

// Opens the drop-down list with the mouse and clicks the item, as a user does: not at once (Qt
// takes a release right after the opening press for the end of that press).
void ChooseFromList(HWND dialog, USHORT id, const QString& item) {
  OnUi([&] {
    QComboBox* combo = ControlOf<QComboBox>(dialog, id);
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
  });
  WaitUntil([&] { return ControlOf<QComboBox>(dialog, id)->view()->isVisible(); }, "list open");
  std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::doubleClickInterval() + 100));
  OnUi([&] {
    QComboBox* combo = ControlOf<QComboBox>(dialog, id);
    int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    QAbstractItemView* view = combo->view();
    QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  });
}

TEST(Colours, AChosenColourAppliedPaintsNotesAndTabs) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&Options"); });
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Options menu");
    OnUi([] { gui::ClickOpenMenuItem("&Colors..."); });
    WaitUntil([] { return gui::WindowTitled("Configure Colors") != NULLHANDLE; }, "dialog");
    HWND dialog = gui::AskUi<HWND>([] { return gui::WindowTitled("Configure Colors"); });
    EXPECT_EQ(gui::AskUi<Qt::WindowModality>([&] { return WidgetOf(dialog)->windowModality(); }),
              Qt::WindowModal);
    ChooseFromList(dialog, IDC_COLORS_FGCARD, "Red");
    WaitUntil(
        [&] { return ControlOf<QComboBox>(dialog, IDC_COLORS_FGCARD)->currentText() == "Red"; },
        "Red chosen");
    OnUi([&] { gui::Click(ControlOf(dialog, IDC_COLORS_APPLY)); });
    WaitUntil(
        [] {
          return WidgetOf<QPlainTextEdit>(hwndMle)->palette().color(QPalette::Text) == Qt::red;
        },
        "notes in red");
    EXPECT_EQ(gui::AskUi<LONG>([] {
                return pm::FindNotebook(hwndNotebook)->color(BKA_FOREGROUNDMINORCOLORINDEX);
              }),
              CLR_RED);
    // Esc ends the dialog.
    OnUi([&] { QTest::keyClick(WidgetOf(dialog), Qt::Key_Escape); });
    WaitUntil([] { return gui::WindowTitled("Configure Colors") == NULLHANDLE; }, "dialog ended");
  });
}

}  // namespace
