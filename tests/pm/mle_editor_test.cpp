// The MLE's editing model: limit, selection, changed flag, the one-level undo and the edit log.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/pm/mle/editor.h"

namespace pm {
namespace {

class MleEditorTest : public ::testing::Test {
 protected:
  // An editor holding text, loaded as a program loads it: unchanged, nothing to undo.
  void load(std::string_view text) {
    // Importing at 0 into a fresh editor gives exactly this text. The flag is then cleared, so
    // tests that read it start from false whatever the import did to it.
    editor.import(0, text);
    editor.setChanged(false);
  }
  const std::string& text() const { return editor.text().text(); }
  // queryUndo packs two values: the operation in the high word, and in the low word whether the
  // next undo reverts or redoes it. The whole value is 0 when there is nothing to undo.
  USHORT undoOperation() const { return HIUSHORT(editor.queryUndo()); }

  MleEditor editor;
};

TEST_F(MleEditorTest, TypingAndPastingNeverExceedTheLimit) {
  ASSERT_TRUE(editor.setLimit(5));
  EXPECT_EQ(editor.type("abcd"), 4u);
  // Input that does not fit is cut, not refused: with a limit of 5 and 4 bytes present, only the
  // 'x' goes in and 1 is returned.
  EXPECT_EQ(editor.type("xyz"), 1u);  // only one byte of room is left
  EXPECT_EQ(text(), "abcdx");
  EXPECT_EQ(editor.type("q"), 0u);
  EXPECT_EQ(editor.paste("123"), 0u);
  EXPECT_EQ(text(), "abcdx");

  // A paste over a selection has the selection's room as well.
  editor.select(1, 3);
  // Replacing "bc" leaves 3 bytes, so there is room for 2: "12" goes in, "34" is dropped, and the
  // cursor lands behind the pasted part at 1 + 2 = 3.
  EXPECT_EQ(editor.paste("1234"), 2u);
  EXPECT_EQ(text(), "a12dx");
  EXPECT_EQ(editor.text().cursor(), 3);
}

TEST_F(MleEditorTest, ImportIsCutToTheLimitAndALowerLimitIsRefusedWhileTextIsLonger) {
  ASSERT_TRUE(editor.setLimit(490));
  std::string big(600, 'n');
  EXPECT_EQ(editor.import(0, big), 490u);
  EXPECT_EQ(editor.text().length(), 490);
  // A limit below the 490 bytes already present is refused and the old one stays in force; a limit
  // equal to the length is accepted.
  EXPECT_FALSE(editor.setLimit(100));
  EXPECT_EQ(editor.text().limit(), 490u);
  EXPECT_TRUE(editor.setLimit(490));
}

TEST_F(MleEditorTest, BackwardSelectionsSelectTheSameBytes) {
  load("Main St 12");
  // The first argument is the anchor and the second the cursor, so the cursor ends up before the
  // anchor while selMin and selMax still come out in ascending order.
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
  // Each end is clamped on its own: -4 becomes 0, and 99 becomes 3, the length of the text.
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
    // A new editor for each case, so that no text, flag or undo record carries over.
    MleEditor e;
    e.import(0, "abc");
    e.setChanged(false);
    e.select(c.cursor, c.cursor);
    // The return value says whether a byte was removed, and the changed flag must agree: a key at
    // the edge of the text is no edit.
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
  // The true extends the selection from its anchor at 0, so the cut below takes "ab".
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

  // There is one level only, so undo works as a switch: the first call reverts the text colour,
  // the next one sets it again. The background change made earlier is out of reach.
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
  // Setting the colour already in effect returns false and records nothing; a new record here
  // would have pushed out the background change.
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
    // Selects "two" with the anchor at 4 and the cursor at 7. Each edit replaces or removes it,
    // giving "one " for cut and clear, "one XY" for paste and "one Z" for typing.
    e.select(4, 7);
    e.setChanged(false);
    c.edit(e);
    std::string after = e.text().text();
    EXPECT_EQ(HIUSHORT(e.queryUndo()), c.operation) << c.name;
    ASSERT_TRUE(e.undo()) << c.name;
    EXPECT_EQ(e.text().text(), "one two") << c.name;
    EXPECT_EQ(e.text().anchor(), 4) << c.name;
    EXPECT_EQ(e.text().cursor(), 7) << c.name;
    // Undo brings the text back but does not clear the flag: the editor still counts as changed.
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
  // Backspace belongs to the run as well: a, b, backspace and c leave "ac", and one undo takes it
  // all back to the empty text.
  editor.backspace();
  editor.type("c");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(text(), "");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(text(), "ac");

  // Moving the cursor closes the run, so the 'x' typed next starts a new record, and undoing "xac"
  // gives "ac" instead of an empty text.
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
  // Inserts nothing, yet it must still drop the record of the clear just made; otherwise undo
  // would bring "next card" back.
  editor.import(0, "");
  EXPECT_EQ(editor.queryUndo(), 0u);
}

TEST_F(MleEditorTest, ImportKeepsACursorAtTheInsertionPoint) {
  load("ad");
  editor.select(1, 2);
  // An end of the selection exactly at the insertion point stays put, while one behind it moves
  // with the text: the anchor stays at 1 and the cursor goes from 2 to 2 + 2 = 4.
  EXPECT_EQ(editor.import(1, "bc"), 2u);
  EXPECT_EQ(text(), "abcd");
  EXPECT_EQ(editor.text().anchor(), 1);
  EXPECT_EQ(editor.text().cursor(), 4);
}

TEST_F(MleEditorTest, UndoIsRefusedWhenTheRestoredTextWouldExceedALowerLimit) {
  load("0123456789");
  editor.select(0, 10);
  ASSERT_TRUE(editor.clear());
  // Accepted because the text is empty at this moment. The undo would bring back 10 bytes against
  // a limit of 4, so it is refused and the text stays empty.
  ASSERT_TRUE(editor.setLimit(4));
  EXPECT_FALSE(editor.undo());
  EXPECT_EQ(text(), "");
}

// Applies the log's edits after `since` to the text shown then, as a driver does.
std::string Replay(std::string shown, const MleEditLog& log, std::uint64_t since) {
  // Each position refers to the text as it stood just before that edit, so the edits must be
  // applied in order of revision, with none left out.
  for (std::uint64_t r = since + 1; r <= log.revision(); ++r) {
    const MleEdit* edit = log.edit(r);
    // The log may have dropped old edits. The returned message then shows up in the failed
    // comparison and names the missing revision.
    if (edit == nullptr) return "(edit " + std::to_string(r) + " not kept)";
    shown.replace(static_cast<size_t>(edit->at), static_cast<size_t>(edit->removed),
                  edit->inserted);
  }
  return shown;
}

void Cut(MleEditor& e) {
  std::string removed;
  e.cut(removed);
}
// The limit equals the length of "bo", so the 'x' finds no room. It stays at 2 for the next case,
// where a selection of one byte frees room for just one of "xyz".
void TypeAtTheLimit(MleEditor& e) {
  e.setLimit(2);
  e.type("x");
}
// Raises the limit first, as the 2 left by the earlier case would cut the new text short.
void LoadWhole(MleEditor& e) {
  e.setLimit(490);
  e.setWholeText("new card");
}
// Makes two edits: the clear removes the 8 bytes of "new card", then the import inserts into an
// empty text. The table checks the second one in detail.
void ClearAndImport(MleEditor& e) {
  e.clear();
  e.import(0, "Ann");
}

TEST_F(MleEditorTest, EveryChangeOfTheTextIsOneEditInTheLogAndNothingElseIs) {
  struct Case {
    const char* name;
    IPT anchor, cursor;  // selected first
    void (*step)(MleEditor&);
    std::string text;  // afterwards
    int edits;
    MleEdit last;  // the last edit, when there is one
  };
  // The rows build on each other, each starting from the text the one before left, so their order
  // matters. The paste, for instance, replaces bytes 1 to 5 of "one\ntwo" and turns it into
  // "oabo".
  const Case cases[] = {
      {"type in the middle", 2, 2, [](MleEditor& e) { e.type("X"); }, "onXe\ntwo", 1, {2, 0, "X"}},
      {"backspace", 3, 3, [](MleEditor& e) { e.backspace(); }, "one\ntwo", 1, {2, 1, ""}},
      {"delete a line break", 3, 3, [](MleEditor& e) { e.deleteKey(); }, "onetwo", 1, {3, 1, ""}},
      {"its undo: one byte", 3, 3, [](MleEditor& e) { e.undo(); }, "one\ntwo", 1, {3, 0, "\n"}},
      {"paste over two lines", 1, 6, [](MleEditor& e) { e.paste("ab"); }, "oabo", 1, {1, 5, "ab"}},
      {"cut", 0, 2, Cut, "bo", 1, {0, 2, ""}},
      {"clear", 1, 2, [](MleEditor& e) { e.clear(); }, "b", 1, {1, 1, ""}},
      {"undo of the clear", 1, 1, [](MleEditor& e) { e.undo(); }, "bo", 1, {1, 0, "o"}},
      {"moves change no text", 0, 2, [](MleEditor& e) { e.moveCursor(1, true); }, "bo", 0, {}},
      {"typing at the limit", 2, 2, TypeAtTheLimit, "bo", 0, {}},
      {"over a selection there", 0, 1, [](MleEditor& e) { e.type("xyz"); }, "xo", 1, {0, 1, "x"}},
      {"a load of the whole text", 0, 0, LoadWhole, "new card", 1, {0, 2, "new card"}},
      {"a clear and an import", 0, 8, ClearAndImport, "Ann", 2, {0, 0, "Ann"}},
  };
  load("one\ntwo");
  for (const Case& c : cases) {
    const std::string before = text();
    const std::uint64_t since = editor.text().edits().revision();
    // Selecting comes before the step even in the undo rows, so these also show that a new
    // selection does not drop the undo record.
    editor.select(c.anchor, c.cursor);
    c.step(editor);
    const MleEditLog& log = editor.text().edits();
    EXPECT_EQ(text(), c.text) << c.name;
    // Stops the test on a mismatch, as the lookup of the last edit below relies on the expected
    // number of entries.
    ASSERT_EQ(log.revision(), since + static_cast<std::uint64_t>(c.edits)) << c.name;
    // Replaying the new edits over the old text must give the new text, which checks the edits
    // before the last one too.
    EXPECT_EQ(Replay(before, log, since), text()) << c.name;
    if (c.edits == 0) continue;
    const MleEdit& last = *log.edit(log.revision());
    EXPECT_EQ(last.at, c.last.at) << c.name;
    EXPECT_EQ(last.removed, c.last.removed) << c.name;
    EXPECT_EQ(last.inserted, c.last.inserted) << c.name;
  }
}

TEST_F(MleEditorTest, TheLogKeepsTheLatestEditsOnly) {
  const MleEditLog& log = editor.text().edits();
  EXPECT_EQ(log.revision(), 0u);  // the empty text
  EXPECT_TRUE(log.keepsSince(0));
  // Undo joins keys typed in a row into one operation, but the log does not: each call adds one
  // edit, so this fills it exactly.
  for (std::uint64_t i = 0; i < MleEditLog::kKept; ++i)
    editor.type("a");
  EXPECT_TRUE(log.keepsSince(0));
  EXPECT_EQ(Replay("", log, 0), text());
  // One edit more than the log holds pushes out revision 1. A reader still at revision 0 can no
  // longer catch up, while one at revision 1, who has "a", needs only what is left.
  editor.type("b");
  EXPECT_FALSE(log.keepsSince(0));
  EXPECT_EQ(log.edit(1), nullptr);
  EXPECT_TRUE(log.keepsSince(1));
  EXPECT_EQ(Replay("a", log, 1), text());
  // A revision that has not happened yet gives null, just like one that was dropped.
  EXPECT_EQ(log.edit(log.revision() + 1), nullptr);
}

}  // namespace
}  // namespace pm
