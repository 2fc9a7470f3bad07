// Where the keys go, pressed at the window that has the focus: into the notes and back, page turns
// from the notes, a dialog's mnemonics over the main menu bar's, the keys that open the menu bar,
// mnemonics two items share, and the keys that back out of the save question.

#include <gtest/gtest.h>

#include <QMenu>
#include <QWindow>

#include "base/shared.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::PressKey;
using gui::ShownNotes;
using gui::TopTab;
using gui::WaitUntil;
using gui::WidgetOf;

const gui::Deck kDeck = {{"Clark", "3 Oak Lane"}, {"Baker", "Elm Street"}, {"Adams", "1 Oak Road"}};

void ExpectFocusOn(const HWND& window, const std::string& what) {
  WaitUntil([&] { return gui::FocusWidget() == WidgetOf(window); }, "keyboard focus on " + what);
  EXPECT_EQ(AskUi<HWND>([] { return WinQueryFocus(HWND_DESKTOP); }),
            AskUi<HWND>([&] { return window; }));
}

QString OpenMenuTitle() {
  QMenu* menu = gui::OpenMenu();
  return menu != nullptr ? menu->title() : QString();
}

TEST(Keys, TabGoesIntoTheNotesAndBackAndPagesTurnFromTheNotes) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    WaitUntil([] { return TopTab() == "Adams" && ShownNotes() == "1 Oak Road"; }, "Adams");
    ExpectFocusOn(hwndNotebook, "the notebook");
    PressKey(Qt::Key_Tab);
    ExpectFocusOn(hwndMle, "the notes");
    PressKey(Qt::Key_End, Qt::ControlModifier);
    gui::TypeText(QStringLiteral(" B"));  // B is also a tab's mnemonic: here it is typed
    WaitUntil([] { return ShownNotes() == "1 Oak Road B"; }, "typed into the notes");
    EXPECT_EQ(AskUi<std::string>(TopTab), "Adams");
    PressKey(Qt::Key_PageDown, Qt::AltModifier);
    WaitUntil([] { return TopTab() == "Baker" && ShownNotes() == "Elm Street"; }, "next card");
    ExpectFocusOn(hwndNotebook, "the notebook after the turn");
    PressKey(Qt::Key_Tab);
    ExpectFocusOn(hwndMle, "the notes again");
    PressKey(Qt::Key_PageUp, Qt::AltModifier);
    WaitUntil([] { return TopTab() == "Adams" && ShownNotes() == "1 Oak Road B"; }, "back");
    PressKey(Qt::Key_Tab);
    ExpectFocusOn(hwndMle, "the notes once more");
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ExpectFocusOn(hwndNotebook, "the notebook by Shift+Tab");
    gui::TypeText(QStringLiteral("c"));
    WaitUntil([] { return TopTab() == "Clark"; }, "the letter turns the notebook");
  });
}

// A turn gives the keyboard to the notebook, in the main window; so the user clicks back into
// the dialog before the next mnemonic.
TEST(Keys, InTheFindDialogAltLettersPressItsButtonsNotTheMenuBars) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    OnUi([] { gui::ClickMenuBarItem("&Find"); });
    WaitUntil([] { return gui::WindowTitled("Find Card") != NULLHANDLE; }, "Find dialog");
    HWND find = AskUi<HWND>([] { return gui::WindowTitled("Find Card"); });
    const HWND text = AskUi<HWND>([&] { return WinWindowFromID(find, IDC_FIND_TEXT); });
    ExpectFocusOn(text, "the search text");
    gui::TypeText(QStringLiteral("oak"));
    PressKey(Qt::Key_N, Qt::AltModifier);  // "Find ~Next", not the menu bar's "~New"
    WaitUntil([] { return TopTab() == "Clark"; }, "found after the first card by Alt+N");
    EXPECT_EQ(AskUi<HWND>([] { return gui::WindowTitled("New Card"); }), NULLHANDLE);
    EXPECT_EQ(AskUi<QString>(OpenMenuTitle), QString());
    OnUi([&] {
      WidgetOf(find)->activateWindow();  // as the window manager does for a click
      gui::ClickThroughWindow(WidgetOf(text));
    });
    ExpectFocusOn(text, "the search text again");
    PressKey(Qt::Key_F, Qt::AltModifier);  // "~Find", not the main window's "~File"
    WaitUntil([] { return TopTab() == "Adams"; }, "found from the first card by Alt+F");
    EXPECT_EQ(AskUi<QString>(OpenMenuTitle), QString());
  });
}

TEST(Keys, F10ALoneAltAndAltWithAMnemonicOpenTheMenuBar) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    ExpectFocusOn(hwndNotebook, "the notebook");
    PressKey(Qt::Key_F10);
    WaitUntil([] { return OpenMenuTitle() == "&File"; }, "File menu by F10");
    PressKey(Qt::Key_Escape);
    WaitUntil([] { return gui::OpenMenu() == nullptr; }, "menu closed");
    OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndNotebook)); });
    PressKey(Qt::Key_Alt);
    WaitUntil([] { return OpenMenuTitle() == "&File"; }, "File menu by Alt");
    PressKey(Qt::Key_Escape);
    WaitUntil([] { return gui::OpenMenu() == nullptr; }, "menu closed again");
    OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndNotebook)); });
    PressKey(Qt::Key_E, Qt::AltModifier);
    WaitUntil([] { return OpenMenuTitle() == "&Edit"; }, "Edit menu by Alt+E");
    PressKey(Qt::Key_Escape);
    WaitUntil([] { return gui::OpenMenu() == nullptr; }, "Edit menu closed");
    // Alt held with another key is no lone Alt.
    OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndNotebook)); });
    PressKey(Qt::Key_PageDown, Qt::AltModifier);
    WaitUntil([] { return TopTab() == "Baker"; }, "page turned");
    EXPECT_EQ(AskUi<QMenu*>(gui::OpenMenu), nullptr);
    // Nor is Alt with a menu bar command, whose key the menu bar takes.
    PressKey(Qt::Key_N, Qt::AltModifier);
    WaitUntil([] { return gui::WindowTitled("New Card") != NULLHANDLE; }, "New Card by Alt+N");
    EXPECT_EQ(AskUi<QMenu*>(gui::OpenMenu), nullptr);
  });
}

// "~File" and "~Find" share a letter on the menu bar, "Save ~as..." and "Print ~All" in File.
TEST(Keys, AMnemonicTwoItemsShareReachesTheFirstEveryTime) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    for (int press = 0; press < 4; ++press) {
      OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndNotebook)); });
      PressKey(Qt::Key_F, Qt::AltModifier);
      WaitUntil([] { return OpenMenuTitle() == "&File"; }, "File menu by Alt+F");
      PressKey(Qt::Key_Escape);
      WaitUntil([] { return gui::OpenMenu() == nullptr; }, "File menu closed");
    }
    EXPECT_EQ(gui::AskUi<HWND>([] { return gui::WindowTitled("Find"); }), NULLHANDLE);
    for (int press = 0; press < 2; ++press) {
      OnUi([] { gui::ClickThroughWindow(WidgetOf(hwndNotebook)); });
      PressKey(Qt::Key_F, Qt::AltModifier);
      WaitUntil([] { return OpenMenuTitle() == "&File"; }, "File menu by Alt+F");
      PressKey(Qt::Key_A);
      WaitUntil([] { return gui::VisibleTopLevel("fileDialog") != nullptr; }, "Save as by A");
      PressKey(Qt::Key_Escape);
      WaitUntil([] { return gui::VisibleTopLevel("fileDialog") == nullptr; }, "Save as closed");
    }
  });
}

QWidget* QuestionBox() {
  return gui::VisibleTopLevel("messageBox");
}

TEST(Keys, EscAltF4AndTheCloseButtonBackOutOfTheSaveQuestion) {
  gui::GuiProgram program(kDeck);
  program.run([] {
    WaitUntil([] { return ShownNotes() == "1 Oak Road"; }, "notes of Adams");
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_End, Qt::ControlModifier);
    gui::TypeText(QStringLiteral("s"));
    WaitUntil([] { return ShownNotes() == "1 Oak Roads"; }, "typed into the notes");
    const std::function<void()> ways[] = {
        [] { PressKey(Qt::Key_Escape); },
        [] { PressKey(Qt::Key_F4, Qt::AltModifier); },
        [] { OnUi([] { QuestionBox()->windowHandle()->close(); }); },
    };
    for (const auto& backOut : ways) {
      PressKey(Qt::Key_F4, Qt::AltModifier);  // closes the main window: the question comes
      WaitUntil([] { return QuestionBox() != nullptr; }, "the save question");
      WaitUntil([] { return gui::FocusWidget() == QuestionBox(); }, "the question has the keys");
      backOut();
      WaitUntil([] { return QuestionBox() == nullptr; }, "the question backed out of");
      EXPECT_TRUE(AskUi<bool>([] { return WidgetOf(hwndFrame)->isVisible(); }));
      EXPECT_EQ(AskUi<QString>(ShownNotes), "1 Oak Roads");
    }
  });
}

}  // namespace
