// The MLE's editing model: limit, selection, changed flag and the one-level undo.

#include <gtest/gtest.h>

#include "platform/pm/mle/editor.h"

namespace pm {
namespace {

class MleEditorTest : public ::testing::Test {
 protected:
  // An editor holding text, loaded as a program loads it: unchanged, nothing to undo.
  void load(std::string_view text) {
    editor.import(0, text);
    editor.setChanged(false);
  }
  const std::string& text() const { return editor.text().text(); }
  USHORT undoOperation() const { return HIUSHORT(editor.queryUndo()); }

  MleEditor editor;
};

TEST_F(MleEditorTest, TypingAndPastingNeverExceedTheLimit) {
  ASSERT_TRUE(editor.setLimit(5));
  EXPECT_EQ(editor.type("abcd"), 4u);
  EXPECT_EQ(editor.type("xyz"), 1u);  // only one byte of room is left
  EXPECT_EQ(text(), "abcdx");
  EXPECT_EQ(editor.type("q"), 0u);
  EXPECT_EQ(editor.paste("123"), 0u);
  EXPECT_EQ(text(), "abcdx");

  // A paste over a selection has the selection's room as well.
  editor.select(1, 3);
  EXPECT_EQ(editor.paste("1234"), 2u);
  EXPECT_EQ(text(), "a12dx");
  EXPECT_EQ(editor.text().cursor(), 3);
}

TEST_F(MleEditorTest, ImportIsCutToTheLimitAndALowerLimitIsRefusedWhileTextIsLonger) {
  ASSERT_TRUE(editor.setLimit(490));
  std::string big(600, 'n');
  EXPECT_EQ(editor.import(0, big), 490u);
  EXPECT_EQ(editor.text().length(), 490);
  EXPECT_FALSE(editor.setLimit(100));
  EXPECT_EQ(editor.text().limit(), 490u);
  EXPECT_TRUE(editor.setLimit(490));
}

TEST_F(MleEditorTest, BackwardSelectionsSelectTheSameBytes) {
  load("Main St 12");
  editor.select(7, 0);
  EXPECT_EQ(editor.text().selMin(), 0);
  EXPECT_EQ(editor.text().selMax(), 7);
  EXPECT_EQ(editor.text().anchor(), 7);
  EXPECT_EQ(editor.text().cursor(), 0);
  EXPECT_EQ(editor.text().selectedText(), "Main St");
  EXPECT_TRUE(editor.clear());
  EXPECT_EQ(text(), " 12");
}

TEST_F(MleEditorTest, SelectionsAreClampedIntoTheText) {
  load("abc");
  editor.select(-4, 99);
  EXPECT_EQ(editor.text().anchor(), 0);
  EXPECT_EQ(editor.text().cursor(), 3);
}

TEST_F(MleEditorTest, DeleteAndBackspaceWithoutSelection) {
  struct Case {
    IPT cursor;
    bool backspace;
    const char* expected;
    bool changes;
  };
  const Case cases[] = {
      {1, false, "ac", true},    // Delete removes the byte after the cursor
      {1, true, "bc", true},     // Backspace the one before
      {3, false, "abc", false},  // nothing after the end
      {0, true, "abc", false},   // nothing before the start
  };
  for (const Case& c : cases) {
    MleEditor e;
    e.import(0, "abc");
    e.setChanged(false);
    e.select(c.cursor, c.cursor);
    EXPECT_EQ(c.backspace ? e.backspace() : e.deleteKey(), c.changes) << c.cursor;
    EXPECT_EQ(e.text().text(), c.expected) << c.cursor;
    EXPECT_EQ(e.changed(), c.changes) << c.cursor;
  }
}

TEST_F(MleEditorTest, EveryEditSetsTheChangedFlagAndColoursDoNot) {
  load("abc");
  EXPECT_FALSE(editor.changed());
  editor.select(0, 1);
  EXPECT_TRUE(editor.setTextColor(CLR_BLUE));
  EXPECT_FALSE(editor.changed());
  editor.moveCursor(2, true);
  EXPECT_FALSE(editor.changed());  // selecting is no edit
  std::string removed;
  EXPECT_TRUE(editor.cut(removed));
  EXPECT_EQ(removed, "ab");
  EXPECT_TRUE(editor.setChanged(false));  // returns the flag it replaces
  EXPECT_FALSE(editor.setChanged(false));
}

TEST_F(MleEditorTest, ColourUndoRevertsThenRedoes) {
  load("notes");
  ASSERT_TRUE(editor.setBackColor(CLR_PALEGRAY));
  ASSERT_TRUE(editor.setTextColor(CLR_DARKBLUE));
  EXPECT_EQ(undoOperation(), MLM_SETTEXTCOLOR);
  EXPECT_EQ(LOUSHORT(editor.queryUndo()), MleEditor::kUndo);

  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.textColor(), CLR_BLACK);
  EXPECT_EQ(editor.backColor(), CLR_PALEGRAY);   // only the last operation is undone
  EXPECT_EQ(undoOperation(), MLM_SETTEXTCOLOR);  // names the operation just reverted
  EXPECT_EQ(LOUSHORT(editor.queryUndo()), MleEditor::kRedo);
  EXPECT_FALSE(editor.changed());

  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.textColor(), CLR_DARKBLUE);
  EXPECT_EQ(LOUSHORT(editor.queryUndo()), MleEditor::kUndo);
}

TEST_F(MleEditorTest, SettingTheColourInEffectKeepsTheEarlierColourChangeUndoable) {
  ASSERT_TRUE(editor.setBackColor(CLR_YELLOW));
  EXPECT_FALSE(editor.setTextColor(editor.textColor()));
  EXPECT_EQ(undoOperation(), MLM_SETBACKCOLOR);
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.backColor(), CLR_WHITE);
}

TEST_F(MleEditorTest, TextUndoRestoresTextAndSelection) {
  struct Case {
    const char* name;
    ULONG operation;
    void (*edit)(MleEditor&);
  };
  const Case cases[] = {
      {"cut", MLM_CUT,
       [](MleEditor& e) {
         std::string r;
         e.cut(r);
       }},
      {"clear", MLM_CLEAR, [](MleEditor& e) { e.clear(); }},
      {"paste", MLM_PASTE, [](MleEditor& e) { e.paste("XY"); }},
      {"typing", MLM_TYPING, [](MleEditor& e) { e.type("Z"); }},
  };
  for (const Case& c : cases) {
    MleEditor e;
    e.import(0, "one two");
    e.select(4, 7);
    e.setChanged(false);
    c.edit(e);
    std::string after = e.text().text();
    EXPECT_EQ(HIUSHORT(e.queryUndo()), c.operation) << c.name;
    ASSERT_TRUE(e.undo()) << c.name;
    EXPECT_EQ(e.text().text(), "one two") << c.name;
    EXPECT_EQ(e.text().anchor(), 4) << c.name;
    EXPECT_EQ(e.text().cursor(), 7) << c.name;
    EXPECT_TRUE(e.changed()) << c.name;
    EXPECT_EQ(HIUSHORT(e.queryUndo()), c.operation) << c.name;
    ASSERT_TRUE(e.undo()) << c.name;  // redo
    EXPECT_EQ(e.text().text(), after) << c.name;
  }
}

TEST_F(MleEditorTest, ARunOfKeysIsOneTypingOperationUntilTheCursorMoves) {
  load("");
  editor.type("a");
  editor.type("b");
  editor.backspace();
  editor.type("c");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(text(), "");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(text(), "ac");

  editor.moveCursor(0, false);
  editor.type("x");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(text(), "ac");  // the run after the move is undone on its own
}

TEST_F(MleEditorTest, ALoadLeavesNothingToUndo) {
  // The text of the card shown before must not come back by Undo after a load.
  load("previous card");
  editor.select(0, editor.text().length());
  ASSERT_TRUE(editor.clear());
  EXPECT_EQ(undoOperation(), MLM_CLEAR);
  editor.import(0, "next card");
  EXPECT_EQ(editor.queryUndo(), 0u);
  EXPECT_FALSE(editor.undo());
  EXPECT_EQ(text(), "next card");

  // Even an empty load ends the record.
  editor.select(0, editor.text().length());
  editor.clear();
  editor.import(0, "");
  EXPECT_EQ(editor.queryUndo(), 0u);
}

TEST_F(MleEditorTest, ImportKeepsACursorAtTheInsertionPoint) {
  load("ad");
  editor.select(1, 2);
  EXPECT_EQ(editor.import(1, "bc"), 2u);
  EXPECT_EQ(text(), "abcd");
  EXPECT_EQ(editor.text().anchor(), 1);
  EXPECT_EQ(editor.text().cursor(), 4);
}

TEST_F(MleEditorTest, UndoIsRefusedWhenTheRestoredTextWouldExceedALowerLimit) {
  load("0123456789");
  editor.select(0, 10);
  ASSERT_TRUE(editor.clear());
  ASSERT_TRUE(editor.setLimit(4));
  EXPECT_FALSE(editor.undo());
  EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace pm
