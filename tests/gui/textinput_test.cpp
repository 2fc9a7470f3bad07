// Text that reaches the card's fields other than by plain key presses: an input method's composed
// characters and the desktop's clipboard, each holding characters the card texts cannot hold: what
// they can hold is kept, the alarm sounds, and a paste says once what it left out.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "base/shared.h"
#include "platform/driver/view.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::ControlOf;
using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

int Alarms() {
  return AskUi<int>([] { return gui::Driver().alarmsSounded(); });
}

HWND OpenNewCard() {
  OnUi([] { gui::ClickMenuBarItem("&New"); });
  WaitUntil([] { return gui::WindowTitled("New Card") != NULLHANDLE; }, "New Card dialog");
  HWND dialog = AskUi<HWND>([] { return gui::WindowTitled("New Card"); });
  WaitUntil(
      [&] { return WinQueryFocus(HWND_DESKTOP) == WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT); },
      "keyboard in the tab text");
  return dialog;
}

// UI thread only.
QString TabText(HWND dialog) {
  return ControlOf<QLineEdit>(dialog, IDC_NEWCARD_TABTEXT)->text();
}

QString AskTabText(HWND dialog) {
  return AskUi<QString>([&] { return TabText(dialog); });
}

TEST(TextInput, ComposedCharactersReachTheTabTextAndThoseItCannotHoldSoundTheAlarm) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    HWND dialog = OpenNewCard();
    gui::TypeText("Jos");
    gui::CommitText(QString::fromUtf8("\u00e9"));  // a dead accent, then e
    WaitUntil([&] { return TabText(dialog).size() == 4; }, "composed character typed");
    EXPECT_EQ(AskTabText(dialog), QString::fromUtf8("Jos\u00e9"));

    // What fits of a commit is typed; the rest is refused once.
    const int before = Alarms();
    gui::CommitText(QString::fromUtf8(" \u20ac\u00fc"));
    WaitUntil([&] { return TabText(dialog).size() == 6; }, "the characters that fit typed");
    EXPECT_EQ(AskTabText(dialog), QString::fromUtf8("Jos\u00e9 \u00fc"));
    EXPECT_EQ(Alarms(), before + 1);
    // A key typed gets the alarm alone, never a message.
    EXPECT_EQ(AskUi<QWidget*>([] { return gui::VisibleTopLevel("messageBox"); }), nullptr);
  });
}

// Waits for the message saying that a paste left characters out, answers it with Enter and
// checks that no second one follows; returns the window that has the focus after the answer.
HWND AnswerTheLeftOutMessageOnce() {
  WaitUntil([] { return gui::VisibleTopLevel("messageBox") != nullptr; }, "the message");
  EXPECT_EQ(AskUi<std::string>([] {
              const HWND box = gui::Driver().windowOf(gui::VisibleTopLevel("messageBox"));
              const pm::MessageBox* shown = pm::view::MessageBoxOf(box);
              return shown != nullptr ? shown->text() : std::string();
            }),
            "Some of the pasted characters cannot be kept on a card and were left out.");
  gui::PressKey(Qt::Key_Return);
  WaitUntil([] { return gui::VisibleTopLevel("messageBox") == nullptr; }, "the message answered");
  return AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); });
}

TEST(TextInput, APasteKeepsWhatTheCardTextsCanHoldAndSaysOnceThatTheRestWasLeftOut) {
  gui::GuiProgram program(gui::Deck{{"Adams", ""}});
  program.run([] {
    OnUi([] {
      QGuiApplication::clipboard()->setText(QString::fromUtf8("Gr\u00fc\u00dfe \u20ac\u2605!"));
    });
    OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndMle)); });
    WaitUntil([] { return WinQueryFocus(HWND_DESKTOP) == hwndMle; }, "focus in the notes");
    int before = Alarms();
    gui::PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(AnswerTheLeftOutMessageOnce(), AskUi<HWND>([] { return hwndMle; }));
    EXPECT_EQ(gui::AskUi<QString>([] { return gui::ShownNotes(); }),
              QString::fromUtf8("Gr\u00fc\u00dfe !"));
    EXPECT_EQ(Alarms(), before + 1);
    gui::TypeText("x");
    WaitUntil([] { return gui::ShownNotes().endsWith(u'x'); }, "typing goes on in the notes");

    HWND dialog = OpenNewCard();
    before = Alarms();
    gui::PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(AnswerTheLeftOutMessageOnce(), WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT));
    EXPECT_EQ(AskTabText(dialog), QString::fromUtf8("Gr\u00fc\u00dfe !"));
    EXPECT_EQ(Alarms(), before + 1);
  });
}

}  // namespace
