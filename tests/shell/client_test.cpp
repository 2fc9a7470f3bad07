// The client window: the close sequence with its save question, Delete, the modeless dialogs,
// the pop-up menu and the answers the client gives the system.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "base/shared.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"
#include "view/worker.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;

// Answer returns the text of the box it dismisses, so comparing that text with this string shows
// in one step that the save question was up, and not some other message.
const char kSaveQuestion[] = "The file has changed.  Do you want to save it?";
// Cole comes first here, but the program sorts without regard to case, so adams is on top once the
// deck is loaded. Typing " 5" therefore turns "1 Road" into "1 Road 5", and a saved file lists
// adams before Cole.
const std::vector<Card> kDeck = {{"Cole", "3 Hill"}, {"adams", "1 Road"}};

TEST(CloseSequence, AnUnchangedDeckClosesWithoutAQuestion) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  int code = s.run({s.path("deck")}, [] {
    // Turning to another card must not count as an edit. If it did, the save question would be
    // waiting and the program would not have ended.
    ClickTab("Cole");
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_EQ(code, 0);
}

TEST(CloseSequence, NotesChangedOnTopAskAndNoDiscardsThem) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  // Raw bytes are kept rather than the parsed cards, so even a rewrite that holds equal cards in
  // another form would fail the comparison after the run.
  std::string before = ReadBytes(s.path("deck"));
  int code = s.run({s.path("deck")}, [] {
    // The card is not left after the typing, so the close itself has to notice text that is still
    // being edited in the notes field.
    TypeNotes(" 5");
    Close();
    EXPECT_EQ(Answer(MBID_NO), kSaveQuestion);
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadBytes(s.path("deck")), before);
}

TEST(CloseSequence, YesSavesTheNotesOnTopIntoTheFile) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    TypeNotes(" 5");
    Close();
    Answer(MBID_YES);
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_THAT(DeckInFile(s.path("deck")),
              ElementsAre(Card{"adams", "1 Road 5"}, Card{"Cole", "3 Hill"}));
}

// Esc, Alt+F4 and the box's close button back out of the question as Cancel.
TEST(CloseSequence, BackingOutOfTheQuestionKeepsTheWindowAndTheChanges) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  std::string before = ReadBytes(s.path("deck"));
  s.run({s.path("deck")}, [] {
    TypeNotes(" 5");
    // Each way receives the box's handle, though only the close button needs it; the two key
    // presses go wherever the focus is.
    const std::function<void(HWND)> ways[] = {
        [](HWND) { TheUser().pressKey(VK_ESC); },
        [](HWND) { TheUser().pressKey(VK_F4, KC_ALT); },
        [](HWND box) { TheUser().clickCloseButton(box); },
    };
    // Every round needs the deck still modified by the one before: if a cancel dropped that state,
    // the next Close would end the program without a question and the wait for the box would find
    // nothing.
    for (const auto& backOut : ways) {
      Close();
      MessageBoxInfo box = WaitForMessageBox();
      EXPECT_EQ(box.text, kSaveQuestion);
      backOut(box.hwnd);
      EXPECT_EQ(ShownMessageBox(), std::nullopt);
      EXPECT_FALSE(ProgramEnded());
      EXPECT_TRUE(DeckModified());
    }
    // After three cancelled closes the typed text is there exactly once, neither lost nor added
    // again.
    EXPECT_EQ(NotesText(), "1 Road 5");
    Close();
    Answer(MBID_NO);
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_EQ(ReadBytes(s.path("deck")), before);
}

TEST(CloseSequence, ACancelledSaveAsKeepsTheWindowAndTheChanges) {
  Scenario s;
  // Started without a name, the deck is untitled, so Yes has to go through the file dialog before
  // anything can be written. Cancelling that dialog cancels the close too; picking a file lets it
  // finish.
  s.run({}, [&s] {
    InsertCardThroughDialog("Dane", "6 Moor");
    Close();
    Answer(MBID_YES);
    CancelFile();
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(DeckModified());
    Close();
    Answer(MBID_YES);
    PickFile(s.path("saved"));
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_THAT(DeckInFile(s.path("saved")), ElementsAre(Card{"Dane", "6 Moor"}));
}

TEST(CloseSequence, AFailedSaveKeepsTheWindowAndTheChanges) {
  Scenario s;
  // Named on the command line, the file does not exist yet; its folder does not either, so
  // the save cannot create it.
  std::string unwritable = s.path("missing-folder/deck");
  s.run({unwritable}, [] {
    InsertCardThroughDialog("Dane", "6 Moor");
    Close();
    // The deck already has a name, so Yes tries that file directly and the next box is the
    // failure, not a file dialog. Only when it is answered can the state left behind be checked.
    Answer(MBID_YES);
    EXPECT_EQ(Answer(MBID_OK), "Cannot open output file.");
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(DeckModified());
    Close();
    // No is the way out here, since another Yes would meet the same absent folder.
    Answer(MBID_NO);
    EXPECT_TRUE(ProgramEnded());
  });
}

// A window destroyed without a close first still asks; it goes away whatever the answer.
TEST(CloseSequence, DestroyingTheWindowStillAsks) {
  Scenario s;
  s.run({}, [] {
    InsertCardThroughDialog("Dane", "6 Moor");
    HWND frame = Frame();
    // This bypasses Close, so the question has to come from the destruction itself.
    ActMayEnd([frame] { WinDestroyWindow(frame); });
    EXPECT_EQ(Answer(MBID_YES), kSaveQuestion);
    // In an ordinary close, cancelling the file dialog would keep the window. Here the destruction
    // is already under way, so the frame must be gone even though nothing was saved.
    CancelFile();
    EXPECT_FALSE(Ask<BOOL>([frame] { return WinIsWindow(habMain, frame); }));
  });
}

TEST(CloseSequence, ClosingRightAfterASaveAsksNothing) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    TypeNotes(" 5");
    // Leaving adams before the save covers notes from a card no longer on top; the next test saves
    // while the card is still being edited.
    ClickTab("Cole");
    Choose(IDM_FILE_SAVE);
    EXPECT_FALSE(DeckModified());
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  // Index 0 is adams, because the saved file is in sorted order.
  EXPECT_EQ(DeckInFile(s.path("deck"))[0].notes, "1 Road 5");
}

TEST(CloseSequence, TheSaveTakesWhatIsBeingTypedOnTheCardOnTop) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    TypeNotes(" 5");
    Choose(IDM_FILE_SAVE);
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_EQ(DeckInFile(s.path("deck"))[0].notes, "1 Road 5");
}

TEST(Delete, NoChangesNothing) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [&s] {
    Choose(IDM_CARD_DELETE);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Delete the current card?");
    EXPECT_THAT(box.buttons, ElementsAre(MBID_YES, MBID_NO));
    // The question is a plain one: no icon, no alarm.
    EXPECT_EQ(box.style, MB_YESNO);
    EXPECT_EQ(box.owner, Ask<HWND>([] { return hwndClient; }));
    EXPECT_TRUE(s.driver().alarms().empty());
    Answer(MBID_NO);
    EXPECT_EQ(Deck().size(), 2u);
    EXPECT_FALSE(DeckModified());
    Close();
  });
}

TEST(Delete, YesDeletesTheCardOnTopAndShowsTheFirstCard) {
  Scenario s;
  // Sorted, the deck is adams, Baker, Cole, so the deleted card is the last one. Moving to its
  // neighbour would show Baker; only a return to the first card shows adams.
  WriteDeckFile(s.path("deck"), {{"Cole", "3 Hill"}, {"adams", "1 Road"}, {"Baker", "4 Row"}});
  s.run({s.path("deck")}, [] {
    ClickTab("Cole");
    Choose(IDM_CARD_DELETE);
    Answer(MBID_YES);
    EXPECT_THAT(Deck(), ElementsAre(Card{"adams", "1 Road"}, Card{"Baker", "4 Row"}));
    // The letter dividers are listed among the tabs, so this also checks that none for C stays
    // behind once its only card is gone.
    EXPECT_THAT(Tabs(), ElementsAre("~A", "adams", "~B", "Baker"));
    EXPECT_EQ(TopTab(), "adams");
    EXPECT_EQ(NotesText(), "1 Road");
    EXPECT_TRUE(DeckModified());
    Close();
    Answer(MBID_NO);
  });
}

// A Save that runs right behind the confirmed Delete, before the worker has removed the card,
// writes the deck with the card still in it: the deletion that follows leaves the deck changed,
// so the close asks and Yes writes the deletion too.
TEST(Delete, ASaveQueuedBehindTheDeletionLeavesTheDeckChanged) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [&] {
    ClickTab("Cole");
    // Both commands as the menu gives them, in one action: the worker can take the deletion
    // only once the action is over, when the save has run.
    Act([] {
      // WinSendMsg returns only when the client has handled the message, so the save cannot start
      // until the Delete question has been answered.
      WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDM_CARD_DELETE), MPVOID);
      WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDM_FILE_SAVE), MPVOID);
    });
    EXPECT_EQ(Answer(MBID_YES), "Delete the current card?");
    EXPECT_EQ(DeckInFile(s.path("deck")).size(), 2u) << "the save ran before the deletion";
    EXPECT_THAT(Deck(), ElementsAre(Card{"adams", "1 Road"}));
    EXPECT_TRUE(DeckModified());
    Close();
    EXPECT_EQ(Answer(MBID_YES), kSaveQuestion);
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_THAT(DeckInFile(s.path("deck")), ElementsAre(Card{"adams", "1 Road"}));
}

TEST(ModelessDialogs, ASecondCommandShowsTheOneDialogAgain) {
  Scenario s;
  s.run({}, [] {
    for (auto [command, dialogId] :
         {std::pair{IDM_CARD_NEW, IDD_NEWCARD}, std::pair{IDM_CARD_FIND, IDD_FIND}}) {
      Choose(command);
      HWND dialog = WaitForDialog(dialogId);
      // The dialog is hidden, not destroyed, so the second command has to bring back the same
      // handle.
      Act([dialog] { WinShowWindow(dialog, FALSE); });
      Choose(command);
      EXPECT_EQ(WaitForDialog(dialogId), dialog);
      EXPECT_TRUE(Inspect(dialog).visible);
      WindowQuery query;
      query.id = dialogId;
      query.parent = HWND_DESKTOP;
      // WaitForDialog gives a single handle, so a second copy would go unnoticed without this
      // count.
      EXPECT_EQ(FindWindows(query).size(), 1u);
    }
    Close();
  });
}

// The notebook covers the client from its lower-left corner, whichever way the window is drawn
// out.
TEST(Client, TheNotebookFillsTheClientAsTheWindowIsResized) {
  Scenario s;
  s.run({}, [] {
    HWND client = Ask<HWND>([] { return hwndClient; });
    for (auto [cx, cy] : {std::pair{400, 300}, std::pair{640, 260}, std::pair{330, 520}}) {
      TheUser().resize(Frame(), cx, cy);
      WindowInfo area = Inspect(client);
      WindowInfo book = Inspect(Notebook());
      // With equal sides, a notebook that had width and height swapped would pass the checks
      // below.
      EXPECT_NE(area.cx, area.cy);
      EXPECT_EQ(book.x, 0) << cx << "x" << cy;
      EXPECT_EQ(book.y, 0) << cx << "x" << cy;
      EXPECT_EQ(book.cx, area.cx) << cx << "x" << cy;
      EXPECT_EQ(book.cy, area.cy) << cx << "x" << cy;
      EXPECT_TRUE(book.visible);
    }
    Close();
  });
}

TEST(Client, RightButtonShowsThePopupMenuAtThePointer) {
  Scenario s;
  s.run({}, [&s] {
    HWND client = Ask<HWND>([] { return hwndClient; });
    TheUser().rightClick(client, 30, 40);
    ASSERT_EQ(s.driver().popups().size(), 1u);
    HWND popup = OpenPopupMenu();
    ASSERT_NE(popup, NULLHANDLE);
    EXPECT_EQ(popup, Ask<HWND>([] { return hwndPopupMenu; }));
    EXPECT_TRUE(TheUser().choosePopupItem(IDM_PRINT_ALL));
    Close();
  });
}

TEST(Client, AnswersKeysHelpAndRefusesDrops) {
  Scenario s;
  s.run({}, [] {
    // The reply is a panel number: 2950 is the keys panel, the same number the help tests give it
    // in their small library.
    EXPECT_EQ(Ask<ULONG>([] {
                return LONGFROMMR(WinSendMsg(hwndClient, HM_QUERY_KEYS_HELP, MPVOID, MPVOID));
              }),
              2950u);
    // No drag information is passed, so the answer cannot depend on what is being dragged.
    EXPECT_EQ(
        Ask<ULONG>([] { return LONGFROMMR(WinSendMsg(hwndClient, DM_DRAGOVER, MPVOID, MPVOID)); }),
        2u);
    Close();
  });
}

TEST(Client, AWorkerFailureIsReportedAndClosesThroughTheCloseSequence) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  int code = s.run({s.path("deck")}, [&s] {
    TypeNotes(" 5");
    // The test posts the message itself after the deck has loaded and been edited, so there are
    // changes for the close to ask about.
    Act([] { WinPostMsg(hwndClient, UM_WORKER_FAILED, MPVOID, MPVOID); });
    MessageBoxInfo failure = WaitForMessageBox();
    EXPECT_EQ(failure.text, "Initialization failed.");
    // Either value means the box has no window of the program as its owner.
    EXPECT_TRUE(failure.owner == HWND_DESKTOP || failure.owner == NULLHANDLE) << failure.owner;
    EXPECT_THAT(s.driver().alarms(), ::testing::Contains(WA_ERROR));
    Answer(MBID_OK);
    EXPECT_EQ(Answer(MBID_YES), kSaveQuestion);
    EXPECT_TRUE(ProgramEnded());
  });
  // The run ends through the normal close, so the reported failure does not show in the exit code.
  EXPECT_EQ(code, 0);
  EXPECT_EQ(DeckInFile(s.path("deck"))[0].notes, "1 Road 5");
}

}  // namespace
}  // namespace scenario
