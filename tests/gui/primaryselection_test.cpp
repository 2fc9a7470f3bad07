// The primary selection as a desktop user meets it: text selected with the keyboard or the mouse
// is pasted by a middle click where the click is, in the notes and in an entry field. Qt's
// offscreen platform has no primary selection of its own, so the program keeps it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "base/shared.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

QPlainTextEdit* Notes(HWND mle) {
  return WidgetOf<QPlainTextEdit>(mle);
}

// Where the character at the position of the notes starts, in the editor's viewport; UI thread.
QPoint PointOf(QPlainTextEdit* notes, int position) {
  QTextCursor cursor(notes->document());
  cursor.setPosition(position);
  return notes->cursorRect(cursor).center();
}

void MiddleClickNotesAt(HWND mle, int position) {
  OnUi([&] {
    QPlainTextEdit* notes = Notes(mle);
    gui::ClickThroughWindow(notes->viewport(), Qt::MiddleButton, PointOf(notes, position));
  });
}

TEST(PrimarySelection, TextSelectedWithTheKeyboardIsPastedWhereTheMiddleButtonClicks) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann Adams"}});
  program.run([] {
    OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndMle)); });
    WaitUntil([] { return WinQueryFocus(HWND_DESKTOP) == hwndMle; }, "focus in the notes");
    gui::PressKey(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
      gui::PressKey(Qt::Key_Right, Qt::ShiftModifier);
    // The click is at the end of the text, away from the cursor, which the paste follows.
    MiddleClickNotesAt(AskUi<HWND>([] { return hwndMle; }), 9);
    WaitUntil([] { return gui::ShownNotes() == "Ann AdamsAnn"; }, "the selection pasted");
    gui::PressKey(Qt::Key_Z, Qt::ControlModifier);
    WaitUntil([] { return gui::ShownNotes() == "Ann Adams"; }, "the paste undone");
  });
}

TEST(PrimarySelection, TextSelectedWithTheMouseInAnEntryFieldIsPastedByTheMiddleButton) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&New"); });
    WaitUntil([] { return gui::WindowTitled("New Card") != NULLHANDLE; }, "New Card dialog");
    const HWND dialog = AskUi<HWND>([] { return gui::WindowTitled("New Card"); });
    const HWND tab = WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT);
    const HWND notes = WinWindowFromID(dialog, IDC_NEWCARD_NOTES);
    WaitUntil([&] { return WinQueryFocus(HWND_DESKTOP) == tab; }, "keyboard in the tab text");
    gui::TypeText("Smith");
    auto tabText = [&] { return WidgetOf<QLineEdit>(tab)->text(); };
    WaitUntil([&] { return tabText() == "Smith"; }, "the tab text typed");

    // From before the text's start to past its end: all of it.
    OnUi([&] {
      QLineEdit* edit = WidgetOf<QLineEdit>(tab);
      const int y = edit->height() / 2;
      gui::DragThroughWindow(edit, QPoint(1, y), QPoint(edit->width() - 2, y));
    });
    OnUi([&] { gui::ClickThroughWindow(Notes(notes)->viewport(), Qt::MiddleButton); });
    WaitUntil([&] { return Notes(notes)->toPlainText() == "Smith"; }, "pasted into the notes");
    EXPECT_EQ(AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); }), notes);

    OnUi([&] {
      QLineEdit* edit = WidgetOf<QLineEdit>(tab);
      gui::ClickThroughWindow(edit, Qt::MiddleButton, QPoint(1, edit->height() / 2));
    });
    WaitUntil([&] { return tabText() == "SmithSmith"; }, "pasted at the tab text's start");
    EXPECT_EQ(AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); }), tab);
  });
}

}  // namespace
