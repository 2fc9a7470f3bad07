// File Open through the real file dialog: its texts, its type filter, the name typed, and what
// reaches the screen of the deck's opening.

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "base/shared.h"
#include "cards/cardfile.h"
#include "cards/cardtable.h"
#include "platform/pm/notebook/notebook.h"
#include "tests/gui/guiprogram.h"
#include "tests/gui/screenstates.h"

namespace {

using gui::OnUi;
using gui::WaitUntil;

QFileDialog* Dialog() {
  return qobject_cast<QFileDialog*>(gui::VisibleTopLevel("fileDialog"));
}

std::vector<std::string> CardTabs() {
  std::vector<std::string> tabs;
  for (const pm::NotebookPage& page : pm::FindNotebook(hwndNotebook)->pages().pages())
    if (page.style & BKA_MINOR) tabs.push_back(page.tabText);
  return tabs;
}

// File, Open from the keyboard, up to the file name field with its text selected.
void OpenWithTheNameSelected() {
  gui::PressKey(Qt::Key_F, Qt::AltModifier);
  WaitUntil([] { return gui::OpenMenu() != nullptr; }, "File menu");
  gui::PressKey(Qt::Key_O);
  WaitUntil([] { return qobject_cast<QLineEdit*>(gui::FocusWidget()) != nullptr; },
            "the keyboard in the file name");
  gui::PressKey(Qt::Key_A, Qt::ControlModifier);
}

TEST(FileDialog, OpenOffersTypedFilesAndOpensTheNameTyped) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  // A second card file (tagged with its type as every save is) and an untagged file beside it.
  std::string otherDeck = (program.folder() / "other.tcf").string();
  gui::WriteDeckFile(otherDeck, {{"Zeller", "Zoe"}});
  std::ofstream(program.folder() / "notes.txt") << "plain";
  // The dialog starts in the current folder, as the program's own dialog does.
  std::filesystem::current_path(program.folder());
  program.run([&] {
    OnUi([] { gui::ClickMenuBarItem("&File"); });
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "File menu");
    OnUi([] { gui::ClickOpenMenuItem("&Open..."); });
    WaitUntil([] { return Dialog() != nullptr; }, "file dialog");
    OnUi([] {
      QFileDialog* d = Dialog();
      EXPECT_EQ(d->windowTitle(), "Open");
      EXPECT_EQ(d->labelText(QFileDialog::Accept), "Open");
      EXPECT_EQ(d->nameFilters(), (QStringList{"Olvane Tessary Data (*)", "All files (*)"}));
      EXPECT_TRUE(d->testOption(QFileDialog::HideNameFilterDetails));
      QDialogButtonBox* box = d->findChild<QDialogButtonBox*>();
      EXPECT_NE(box->button(QDialogButtonBox::Help), nullptr);
    });
    // The type filter offers the card files only.
    auto listed = [](const char* name) {
      QAbstractProxyModel* filter = Dialog()->proxyModel();
      auto* files = qobject_cast<QFileSystemModel*>(filter->sourceModel());
      QModelIndex folder =
          filter->mapFromSource(files->index(Dialog()->directory().absolutePath()));
      for (int row = 0; row < filter->rowCount(folder); ++row)
        if (filter->index(row, 0, folder).data().toString() == name) return true;
      return false;
    };
    WaitUntil([&] { return listed("other.tcf"); }, "card file listed");
    EXPECT_FALSE(gui::AskUi<bool>([&] { return listed("notes.txt"); }));

    OnUi([&] {
      QLineEdit* name = Dialog()->findChild<QLineEdit*>("fileNameEdit");
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, "other.tcf");
      QTest::keyClick(name, Qt::Key_Return);
    });
    WaitUntil([] { return CardTabs() == std::vector<std::string>{"Zeller"}; }, "other deck opened");
    EXPECT_EQ(gui::AskUi<std::string>([] { return std::string(currentFileName); }), otherDeck);
  });
}

// Every state of the window that reaches the screen, taken from its pixels after each repaint.
TEST(FileDialog, EveryStateOfOpeningADeckShowsACardWithItsOwnNotes) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}, {"Avery", "Tom"}});
  gui::WriteDeckFile((program.folder() / "other.tcf").string(),
                     {{"Zeller", "Zoe"}, {"Young", "Yves"}});
  std::filesystem::current_path(program.folder());
  auto cardShown = [](const std::string& tab, const QString& notes) {
    WaitUntil([&] { return gui::TopTab() == tab && gui::ShownNotes() == notes; }, tab + " shown");
  };
  program.run([&] {
    cardShown("Adams", "Ann");
    gui::ScreenStates* states = nullptr;
    OnUi([&] { states = new gui::ScreenStates; });
    OpenWithTheNameSelected();
    gui::TypeText("other.tcf");
    const gui::Look before = gui::AskUi<gui::Look>([&] { return states->look("Adams"); });
    OnUi([&] { states->start(); });
    gui::PressKey(Qt::Key_Return);
    cardShown("Young", "Yves");
    OnUi([&] {
      states->stop();
      states->expectEachShowsOneCard({before, states->look("Young")}, "File Open");
      EXPECT_FALSE(states->flushes.empty());
      delete states;
    });
  });
}

// The dialog is put away with the list of matching names still open under the name typed: the
// keys go to the main window all the same, not to the list.
TEST(FileDialog, AfterADeckIsChosenWithTheListOfNamesOpenTheKeysReachTheMainWindow) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  gui::WriteDeckFile((program.folder() / "other.tcf").string(), {{"Zeller", "Zoe"}});
  std::filesystem::current_path(program.folder());
  program.run([&] {
    OpenWithTheNameSelected();
    gui::TypeText("oth");
    WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }, "the list of names");
    gui::TypeText("er.tcf");
    gui::PressKey(Qt::Key_Return);
    WaitUntil([] { return gui::TopTab() == "Zeller"; }, "the other deck opened");
    gui::PressKey(Qt::Key_Tab);
    WaitUntil([] { return gui::FocusWidget() == gui::WidgetOf(hwndMle); }, "the notes");
    gui::TypeText("x");
    WaitUntil([] { return gui::ShownNotes() == "xZoe"; }, "typed into the notes");
  });
}

// Keyboard only, as a person without a mouse saves a new deck: the menu, then the name typed and
// corrected with the arrows, Tab away and back, and Return.
TEST(FileDialog, ANewDeckIsSavedUnderANameTypedWithTheKeyboardAlone) {
  gui::GuiProgram program;
  std::filesystem::current_path(program.folder());
  program.run([&] {
    gui::PressKey(Qt::Key_F, Qt::AltModifier);
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "File menu");
    gui::PressKey(Qt::Key_A);  // "Save as...", the first of the two items with that letter
    WaitUntil([] { return Dialog() != nullptr && Dialog()->isActiveWindow(); }, "Save as dialog");
    auto nameField = [] { return Dialog()->findChild<QLineEdit*>("fileNameEdit"); };
    WaitUntil([&] { return gui::FocusWidget() == nameField(); }, "the keyboard in the name field");
    gui::PressKey(Qt::Key_A, Qt::ControlModifier);
    gui::TypeText("frsh.tcf");
    gui::PressKey(Qt::Key_Home);
    gui::PressKey(Qt::Key_Right);
    gui::PressKey(Qt::Key_Right);
    gui::TypeText("e");
    EXPECT_EQ(gui::AskUi<QString>([&] { return nameField()->text(); }), "fresh.tcf");
    gui::PressKey(Qt::Key_Tab);
    OnUi([&] {
      EXPECT_NE(gui::FocusWidget(), nameField());
      EXPECT_TRUE(Dialog()->isAncestorOf(gui::FocusWidget()));
    });
    gui::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(gui::AskUi<QWidget*>([] { return gui::FocusWidget(); }),
              gui::AskUi<QWidget*>([&] { return nameField(); }));
    gui::PressKey(Qt::Key_Return);
    const std::string saved = (program.folder() / "fresh.tcf").string();
    WaitUntil([&] { return gui::ReadFile(saved).size() == sizeof(CardTable); }, "deck saved");
    EXPECT_EQ(gui::AskUi<std::string>([] { return std::string(currentFileName); }), saved);
  });
}

}  // namespace
