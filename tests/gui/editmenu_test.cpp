// The Edit menu's items are enabled as the notes editor's state allows when the menu opens.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <map>

#include "base/shared.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

// The open menu's items by their text before the shortcut legend, and whether each is enabled.
std::map<QString, bool> OpenMenuItems() {
  std::map<QString, bool> items;
  if (QMenu* menu = gui::OpenMenu())
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) items[action->text().section(u'\t', 0, 0)] = action->isEnabled();
  return items;
}

std::map<QString, bool> EditMenuAfterOpening() {
  OnUi([] { gui::ClickMenuBarItem("&Edit"); });
  WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Edit menu");
  std::map<QString, bool> items = gui::AskUi<std::map<QString, bool>>(OpenMenuItems);
  OnUi([] { QTest::keyClick(gui::OpenMenu(), Qt::Key_Escape); });
  WaitUntil([] { return gui::OpenMenu() == nullptr; }, "Edit menu closed");
  return items;
}

TEST(EditMenu, ItemsFollowTheSelectionUndoAndClipboard) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    WaitUntil([] { return WidgetOf<QPlainTextEdit>(hwndMle)->toPlainText() == "Ann"; }, "notes");
    OnUi([] { QGuiApplication::clipboard()->clear(); });
    const std::map<QString, bool> nothingSelected{{"&Undo", false},  {"Cu&t", false},
                                                  {"&Copy", false},  {"&Paste", false},
                                                  {"Cl&ear", false}, {"Card to Clipboard", true}};
    EXPECT_EQ(EditMenuAfterOpening(), nothingSelected);

    // Select the notes with the keyboard and put text on the desktop's clipboard.
    OnUi([] {
      QPlainTextEdit* editor = WidgetOf<QPlainTextEdit>(hwndMle);
      gui::Click(editor->viewport());
      QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
      QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
      QGuiApplication::clipboard()->setText("pasted");
    });
    WaitUntil([] { return WidgetOf<QPlainTextEdit>(hwndMle)->textCursor().hasSelection(); },
              "selection shown");
    const std::map<QString, bool> selected{{"&Undo", false}, {"Cu&t", true},
                                           {"&Copy", true},  {"&Paste", true},
                                           {"Cl&ear", true}, {"Card to Clipboard", true}};
    EXPECT_EQ(EditMenuAfterOpening(), selected);

    // Cut from the menu: then Undo can undo it.
    OnUi([] { gui::ClickMenuBarItem("&Edit"); });
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Edit menu");
    OnUi([] { gui::ClickOpenMenuItem("Cu&t"); });
    WaitUntil([] { return WidgetOf<QPlainTextEdit>(hwndMle)->toPlainText().isEmpty(); },
              "notes cut");
    EXPECT_EQ(gui::AskUi<QString>([] { return QGuiApplication::clipboard()->text(); }), "Ann");
    EXPECT_TRUE(EditMenuAfterOpening().at("&Undo"));
  });
}

}  // namespace
