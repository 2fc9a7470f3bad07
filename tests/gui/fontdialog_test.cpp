// Options Font... through the real font dialog: the size typed and OK give the notes their
// new font, by way of the core's font command and its warning.

#include <gtest/gtest.h>

#include <QFontDialog>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/pm/mle.h"
#include "shell/shared.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

QFontDialog* Dialog() {
  return qobject_cast<QFontDialog*>(gui::VisibleTopLevel("fontDialog"));
}

TEST(FontDialog, TheFontChosenBecomesTheNotesFont) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    const QFont before = gui::AskUi<QFont>([] { return WidgetOf(hwndMle)->font(); });
    OnUi([] { gui::ClickMenuBarItem("&Options"); });
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Options menu");
    OnUi([] { gui::ClickOpenMenuItem("&Font..."); });
    WaitUntil([] { return Dialog() != nullptr; }, "font dialog");
    QString family = gui::AskUi<QString>([] {
      EXPECT_EQ(Dialog()->windowTitle(), "Font");
      return Dialog()->currentFont().family();
    });
    OnUi([] {
      // The dialog's lists are the families, the styles and the sizes.
      QListView* sizes = Dialog()->findChildren<QListView*>().last();
      QModelIndexList twenty =
          sizes->model()->match(sizes->model()->index(0, 0), Qt::DisplayRole, "20");
      ASSERT_FALSE(twenty.isEmpty());
      QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                        sizes->visualRect(twenty.first()).center());
    });
    EXPECT_EQ(gui::AskUi<int>([] { return Dialog()->currentFont().pointSize(); }), 20);
    OnUi([] { QTest::keyClick(Dialog(), Qt::Key_Return); });
    // No font here carries ISO 9241 test results, so the program warns before applying it.
    WaitUntil([] { return gui::VisibleTopLevel("messageBox") != nullptr; }, "font warning");
    OnUi([] { QTest::keyClick(gui::VisibleTopLevel("messageBox"), Qt::Key_Return); });
    WaitUntil([&] { return WidgetOf(hwndMle)->font() != before; }, "notes in the new font");
    EXPECT_EQ(gui::AskUi<std::string>(
                  [] { return std::string(pm::FindMle(hwndMle)->font().szFacename); }),
              family.toStdString());
    EXPECT_GT(gui::AskUi<int>([] { return QFontInfo(WidgetOf(hwndMle)->font()).pixelSize(); }),
              QFontInfo(before).pixelSize());
  });
}

// Keyboard only: the menu, Tab to the sizes, a size typed and the next one below it, Return, and
// Return to the warning.
TEST(FontDialog, ASizeChosenWithTheKeyboardAloneBecomesTheNotesSize) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    gui::PressKey(Qt::Key_O, Qt::AltModifier);
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Options menu");
    gui::PressKey(Qt::Key_F);
    WaitUntil([] { return Dialog() != nullptr && Dialog()->isActiveWindow(); }, "font dialog");
    // The lists are the families, the styles and the sizes.
    auto onSizes = [] { return gui::FocusWidget() == Dialog()->findChildren<QListView*>().last(); };
    for (int tab = 0; tab < 6 && !gui::AskUi<bool>(onSizes); ++tab)
      gui::PressKey(Qt::Key_Tab);
    ASSERT_TRUE(gui::AskUi<bool>(onSizes)) << "Tab reaches the sizes";
    gui::TypeText("20");
    EXPECT_EQ(gui::AskUi<int>([] { return Dialog()->currentFont().pointSize(); }), 20);
    gui::PressKey(Qt::Key_Down);
    EXPECT_EQ(gui::AskUi<int>([] { return Dialog()->currentFont().pointSize(); }), 22);
    gui::PressKey(Qt::Key_Return);
    WaitUntil([] { return gui::VisibleTopLevel("messageBox") != nullptr; }, "font warning");
    gui::PressKey(Qt::Key_Return);
    WaitUntil([] { return QFontInfo(WidgetOf(hwndMle)->font()).pointSize() == 22; },
              "notes in the size chosen");
  });
}

}  // namespace
