// Editing a card's notes in the real notes editor and closing the window, answering the save
// question with a key.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/shared.h"
#include "cards/cardtable.h"
#include "platform/pm/mle/mle.h"
#include "tests/gui/guiprogram.h"
#include "tests/qt/paintcounter.h"

namespace {

using testing_qt::PaintCounter;

using gui::AskUi;
using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

// Types into the notes editor and compares three places: the text the Qt widget shows, the text
// the core holds in its MLE, and the notes in the card file once the program has ended. Other
// tests count the notebook's paints during editing and read the window title. Editor() is for the
// UI thread, while TypeAtEndOfNotes is called from the script, since it goes through OnUi itself.
QPlainTextEdit* Editor() {
  return WidgetOf<QPlainTextEdit>(hwndMle);
}

// The notes of the card with that tab text in a card file's bytes.
std::string NotesInFile(const std::string& bytes, const std::string& tab) {
  // The file is read as one CardTable image, so any other size is turned away before the copy. The
  // answers in parentheses turn up in the failed comparison and tell what was wrong.
  if (bytes.size() != sizeof(CardTable)) return "(no card file)";
  CardTable table;
  std::memcpy(&table, bytes.data(), sizeof(table));
  for (LONG i = 0; i < table.count; ++i)
    if (tab == table.cards[i].tabText) return table.cards[i].notes;
  return "(no card " + tab + ")";
}

// The click gives the editor the keys and Ctrl+End moves past the text there, so " Lee" after
// "Ann" makes "Ann Lee". The caller waits for the text to show.
void TypeAtEndOfNotes(const QString& text) {
  OnUi([] {
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(Editor(), Qt::Key_End, Qt::ControlModifier);
  });
  OnUi([&] { QTest::keyClicks(Editor(), text); });
}

TEST(Notes, TypingEditsTheCoresTextWhichTheEditorShows) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    WaitUntil([] { return Editor()->toPlainText() == "Ann"; }, "notes of Adams");
    TypeAtEndOfNotes(QStringLiteral(" Lee"));
    WaitUntil([] { return Editor()->toPlainText() == "Ann Lee"; }, "typed text shown");
    EXPECT_EQ(AskUi<std::string>([] { return pm::FindMle(hwndMle)->text(); }), "Ann Lee");
    // Undo is the core's one level (Alt+Backspace), never Qt's own.
    EXPECT_FALSE(AskUi<bool>([] { return Editor()->document()->isUndoAvailable(); }));
    OnUi([] { QTest::keyClick(Editor(), Qt::Key_Backspace, Qt::AltModifier); });
    // One undo takes back all four characters of " Lee", not just the last.
    WaitUntil([] { return Editor()->toPlainText() == "Ann"; }, "typing undone");
    // A character code page 437 cannot hold is refused; one it holds is typed.
    OnUi([] {
      for (const char* character : {"\u20ac", "\u00e9"})
        QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key_unknown, QString::fromUtf8(character),
                            Qt::NoModifier);
    });
    // The refused character was sent first, so once the second one shows, the first has already
    // been dealt with.
    WaitUntil([] { return Editor()->toPlainText() == QString::fromUtf8("Ann\u00e9"); },
              "only the code page's character typed");
    // The core holds code page bytes, where this letter is the single byte 0x82, while the editor
    // shows Unicode.
    EXPECT_EQ(AskUi<std::string>([] { return pm::FindMle(hwndMle)->text(); }), "Ann\x82");
  });
}

TEST(Notes, KeysShowTheCoresNotesAndRepaintTheEditorAloneNotTheNotebook) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann Adams\n12 Elm Street"}, {"Baker", "Beth"}});
  program.run([] {
    // Compares UTF-8 with the core's code page bytes, which agree only for ASCII; text added to
    // the steps must stay within it.
    auto notesInStep = [](const std::string& step) {
      WaitUntil([] { return gui::ShownNotes().toStdString() == pm::FindMle(hwndMle)->text(); },
                "the core's notes shown after " + step);
    };
    notesInStep("the load");
    OnUi([] { gui::ClickThroughWindow(Editor()->viewport()); });
    gui::PressKey(Qt::Key_End, Qt::ControlModifier);
    PaintCounter* notebook = nullptr;  // made on the UI thread, which filters the events
    OnUi([&] {
      notebook = new PaintCounter;
      // Installed after the load and the click, so that their paints are not counted.
      WidgetOf(hwndNotebook)->installEventFilter(notebook);
    });
    // Each step works on what the last one left. Typing and Backspace give "12 Elm Street Apt ",
    // then "Springfield" goes on a line of its own. Shift+Up selects from its end, column 11, back
    // to column 11 of the line above, after "12 Elm Stre". "B" replaces that selection, undo
    // brings it back and Delete removes it.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"typing", [] { gui::TypeText(QStringLiteral(" Apt 4")); }},
        {"Backspace", [] { gui::PressKey(Qt::Key_Backspace); }},
        {"a new line", [] { gui::PressKey(Qt::Key_Return); }},
        {"typing on it", [] { gui::TypeText(QStringLiteral("Springfield")); }},
        {"a selection", [] { gui::PressKey(Qt::Key_Up, Qt::ShiftModifier); }},
        {"typing over it", [] { gui::TypeText(QStringLiteral("B")); }},
        {"undo", [] { gui::PressKey(Qt::Key_Backspace, Qt::AltModifier); }},
        {"Delete", [] { gui::PressKey(Qt::Key_Delete); }},
        {"Backspace at the start of a line",
         [] {
           // Home first, so that Backspace joins the two lines into "Ann Adams12 Elm Stre"; the
           // next step parts them again.
           gui::PressKey(Qt::Key_Home);
           gui::PressKey(Qt::Key_Backspace);
         }},
        {"undo of it", [] { gui::PressKey(Qt::Key_Backspace, Qt::AltModifier); }},
    };
    for (const auto& [step, keys] : steps) {
      keys();
      notesInStep(step);
    }
    // Read before the page turn below, which changes what the notebook shows.
    EXPECT_EQ(AskUi<int>([&] { return notebook->paints; }), 0);
    OnUi([&] {
      WidgetOf(hwndNotebook)->removeEventFilter(notebook);
      delete notebook;
    });
    EXPECT_EQ(AskUi<std::string>([] { return pm::FindMle(hwndMle)->text(); }),
              "Ann Adams\n12 Elm Stre");  // the restored selection was deleted
    gui::PressKey(Qt::Key_PageDown, Qt::AltModifier);
    WaitUntil([] { return gui::ShownNotes() == "Beth"; }, "the next card's notes");
  });
}

TEST(Title, NamesTheFileInTheLocalesEncoding) {
  // The name is in two literals because a hex escape takes in every hex digit after it, and the
  // "b" of "buch" is one.
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}},
                          "Adre\xc3\x9f"
                          "buch.tcf");
  program.run([&] {
    EXPECT_EQ(gui::AskUi<QString>([] { return WidgetOf(hwndFrame)->windowTitle(); }),
              "Tessary - " + QString::fromUtf8(program.deckPath()));
  });
}

struct SaveAnswer {
  Qt::Key key;
  const char* notesInFile;
};

class SaveQuestion : public testing::TestWithParam<SaveAnswer> {};

TEST_P(SaveQuestion, ClosingAfterAnEditAsksAndTheKeyAnswers) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}, {"Baker", "Beth"}});
  // run comes back when the program has ended, so the script need not wait after its last key, and
  // the file can be read below with the answer carried out.
  int exitCode = program.run([] {
    WaitUntil([] { return Editor()->toPlainText() == "Ann"; }, "notes of Adams");
    TypeAtEndOfNotes(QStringLiteral(" Lee"));
    WaitUntil([] { return Editor()->toPlainText() == "Ann Lee"; }, "typed text shown");
    OnUi([] { WidgetOf(hwndFrame)->close(); });
    WaitUntil([] { return gui::VisibleTopLevel("messageBox") != nullptr; }, "save question");
    OnUi([] {
      QWidget* box = gui::VisibleTopLevel("messageBox");
      EXPECT_EQ(box->windowTitle(), "Tessary Warning");
      EXPECT_EQ(box->findChild<QLabel*>("messageText")->text(),
                "The file has changed.  Do you want to save it?");
    });
    OnUi([] { QTest::keyClick(gui::VisibleTopLevel("messageBox"), GetParam().key); });
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(NotesInFile(gui::ReadFile(program.deckPath()), "Adams"), GetParam().notesInFile);
}

INSTANTIATE_TEST_SUITE_P(Keys, SaveQuestion,
                         testing::Values(SaveAnswer{Qt::Key_Y, "Ann Lee"},
                                         SaveAnswer{Qt::Key_N, "Ann"}),
                         [](const auto& answer) {
                           // The code of a letter key is its ASCII capital, which gives KeyY and
                           // KeyN. A key such as Escape has no such letter and would not make a
                           // valid test name.
                           return "Key" + std::string(1, static_cast<char>(answer.param.key));
                         });

}  // namespace
