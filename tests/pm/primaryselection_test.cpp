// The primary selection in the notes editor (MLE) and the entry field: what the user selects
// becomes it, a middle click pastes it at the click as a paste does (limit, alarm, undo), the
// keys paste the clipboard, and a paste that leaves characters out tells the owner once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/null/nulldriver.h"
#include "platform/pm/clipboard/clipboard.h"
#include "platform/pm/clipboard/clipboardstore.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/controls/entryfield.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/pmmle.h"
#include "tests/pm/support/recorder.h"

using testing::ElementsAre;
using testing_pm::Delivery;
using testing_pm::Recorder;

namespace {

// Runs real notes and entry field controls against a driver whose clipboards are a plain map, so a
// test can set what the desktop holds and read back what a control wrote. The fixture starts a
// fresh driver, anchor block, queue and recording owner window for each test, and a control is
// made with the focus and an emptied record. Keys and middle clicks drain the queue before they
// return, so the checks that follow also see what posted messages did. The driver and its alarm
// list last for a whole test, so tests that loop over cases destroy their windows as they go and
// count alarms as a difference.
constexpr USHORT kNotesId = 2;
constexpr USHORT kFieldId = 21;

// The desktop's clipboard and primary selection, as the Qt driver keeps them; `dropped` says
// that the desktop's text had characters code page 437 cannot hold, already left out. Without
// a primary selection (offscreen, some Wayland desktops) the core keeps its own.
class Desktop : public pm::NullDriver {
 public:
  // The result says whether the desktop has this kind of clipboard at all, not whether it holds
  // text: an empty one gives true with text set to nullopt. False leaves both outputs untouched,
  // and the core then uses its own store.
  bool readClipboard(pm::ClipboardKind kind, std::optional<std::string>& text,
                     bool& dropped) override {
    if (!has(kind)) return false;
    text = texts[kind];
    dropped = leftOut;
    return true;
  }
  bool writeClipboard(pm::ClipboardKind kind, const std::optional<std::string>& text) override {
    if (!has(kind)) return false;
    texts[kind] = text;
    return true;
  }
  bool has(pm::ClipboardKind kind) const {
    return kind == pm::ClipboardKind::kClipboard || hasPrimary;
  }

  std::map<pm::ClipboardKind, std::optional<std::string>> texts;
  // One flag for both kinds: once set, a read of either clipboard reports characters left out.
  bool leftOut = false;
  bool hasPrimary = true;
};

// The two controls the user edits, made alike: the notes editor and a one-line field.
enum class Kind { kNotes, kField };

class PrimarySelection : public testing::Test {
 public:
  void SetUp() override {
    auto owned = std::make_unique<Desktop>();
    // Taken before the move, which hands the driver to the window system and leaves owned null.
    // The tests change the desktop through this pointer without owning it.
    desktop = owned.get();
    pm::SetDriver(std::move(owned));
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    Recorder::RegisterClass(hab);
    // The name "owner" is what a Delivery carries as its window, so the expected notices must
    // spell it the same way.
    owner = Recorder::instance().create("owner", HWND_DESKTOP, WS_VISIBLE);
  }
  void TearDown() override {
    WinDestroyWindow(owner);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    // The store is a singleton that outlives the test. A test without the desktop's primary
    // selection leaves its text there, which the next one could otherwise paste.
    pm::ClipboardStore::Instance().setText(std::nullopt, pm::ClipboardKind::kPrimarySelection);
  }

  // A control of that kind holding the text, with the focus and its cursor at the start.
  HWND make(Kind kind, const std::string& text, USHORT limit = 490, ULONG style = 0) {
    const bool notes = kind == Kind::kNotes;
    const HWND hwnd = WinCreateWindow(owner, notes ? WC_MLE : WC_ENTRYFIELD, text.c_str(),
                                      style | WS_VISIBLE, 0, 0, 200, 100, owner, HWND_TOP,
                                      notes ? kNotesId : kFieldId, nullptr, nullptr);
    if (notes)
      WinSendMsg(hwnd, MLM_SETTEXTLIMIT, MPFROMLONG(limit), nullptr);
    else
      WinSendMsg(hwnd, EM_SETTEXTLIMIT, MPFROMSHORT(limit), nullptr);
    // Keys are sent without naming a window, so the control must have the focus before a test
    // types. The steps here may cause messages of their own; draining first and clearing the
    // record last keeps them out of what the test counts.
    WinSetFocus(HWND_DESKTOP, hwnd);
    select(hwnd, 0, 0);
    testing_pm::Drain(hab);
    Recorder::instance().clear();
    return hwnd;
  }
  // The program's own selection, which is no user's.
  static void select(HWND hwnd, int anchor, int cursor) {
    // The notes editor takes anchor and cursor in two parameters, the entry field takes both
    // packed as shorts into one.
    if (pm::FindMle(hwnd) != nullptr)
      WinSendMsg(hwnd, MLM_SETSEL, MPFROMLONG(anchor), MPFROMLONG(cursor));
    else
      WinSendMsg(hwnd, EM_SETSEL, MPFROM2SHORT(anchor, cursor), nullptr);
  }
  static void mouseSelect(HWND hwnd, int anchor, int cursor) {
    if (pm::FindMle(hwnd) != nullptr)
      pm::SelectMleText(hwnd, anchor, cursor);
    else
      pm::SelectEntryFieldText(hwnd, static_cast<std::size_t>(anchor),
                               static_cast<std::size_t>(cursor));
  }
  // The position is an offset into the text, not a point in the window, so it may lie past the
  // end.
  void middleClick(HWND hwnd, int at) {
    if (pm::FindMle(hwnd) != nullptr)
      pm::MiddleClickMle(hwnd, at);
    else
      pm::MiddleClickEntryField(hwnd, static_cast<std::size_t>(at));
    testing_pm::Drain(hab);
  }
  void key(USHORT vk, USHORT modifiers = 0) {
    pm::input::Key(static_cast<USHORT>(KC_VIRTUALKEY | modifiers), vk, 0);
    testing_pm::Drain(hab);
  }
  void ctrl(char letter) {
    pm::input::Key(static_cast<USHORT>(KC_CHAR | KC_CTRL), 0, static_cast<USHORT>(letter));
    testing_pm::Drain(hab);
  }
  // Reading through the map's [] makes a missing entry, so a selection never written and one
  // written as empty both come back as nullopt.
  std::optional<std::string> primary() const {
    return desktop->texts[pm::ClipboardKind::kPrimarySelection];
  }
  std::vector<Delivery> leftOutNotices() const {
    std::vector<Delivery> notices;
    // The high half of mp1 is the notification code, the low half the control's id. Only EN_CHANGE
    // is filtered out, so an unexpected notification of another kind also fails the comparison.
    for (const Delivery& d : Recorder::instance().deliveries({WM_CONTROL}))
      if (HIUSHORT(d.mp1) != EN_CHANGE) notices.push_back(d);
    return notices;
  }

  Desktop* desktop = nullptr;
  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  HWND owner = NULLHANDLE;
};

const Kind kBoth[] = {Kind::kNotes, Kind::kField};

std::string NameOf(Kind kind) {
  return kind == Kind::kNotes ? "notes" : "entry field";
}

TEST_F(PrimarySelection, WhatTheUserSelectsBecomesItAndWhatTheProgramSelectsDoesNot) {
  struct Case {
    const char* what;
    // The fixture is passed in, so the lambdas capture nothing. Its members are public for this: a
    // test class derived from it could not reach protected ones through a PrimarySelection
    // reference.
    std::function<void(PrimarySelection&, HWND)> act;
    std::optional<std::string> primary;
  };
  // In "Main St" the offsets 5 to 7 cover "St", and dragging from 7 back to 5 must give the same
  // text in reading order. Two Shift+Right from offset 0 give "Ma".
  const Case cases[] = {
      {"Shift+Right twice",
       [](PrimarySelection& t, HWND) {
         t.key(VK_RIGHT, KC_SHIFT);
         t.key(VK_RIGHT, KC_SHIFT);
       },
       "Ma"},
      {"Shift+End", [](PrimarySelection& t, HWND) { t.key(VK_END, KC_SHIFT); }, "Main St"},
      {"Ctrl+A", [](PrimarySelection& t, HWND) { t.ctrl('a'); }, "Main St"},
      {"a mouse selection, either way", [](PrimarySelection&, HWND w) { mouseSelect(w, 7, 5); },
       "St"},
      {"a mouse click selects nothing", [](PrimarySelection&, HWND w) { mouseSelect(w, 3, 3); },
       std::nullopt},
      {"moving the cursor without Shift", [](PrimarySelection& t, HWND) { t.key(VK_END); },
       std::nullopt},
      {"the program's selection", [](PrimarySelection&, HWND w) { select(w, 0, 4); }, std::nullopt},
  };
  for (Kind kind : kBoth) {
    for (const Case& c : cases) {
      SCOPED_TRACE(NameOf(kind) + ": " + c.what);
      // Cleared before the control is made, so a nullopt expected below also shows that creating
      // it and setting its selection wrote nothing.
      desktop->texts.clear();
      const HWND hwnd = make(kind, "Main St");
      c.act(*this, hwnd);
      EXPECT_EQ(primary(), c.primary);
      EXPECT_EQ(desktop->texts[pm::ClipboardKind::kClipboard], std::nullopt)
          << "selecting leaves the clipboard alone";
      WinDestroyWindow(hwnd);
    }
  }
}

TEST_F(PrimarySelection, AMiddleClickPastesItAtTheClickAsAPasteDoesAndUndoTakesItBack) {
  struct Case {
    const char* what;
    Kind kind;
    const char* before;
    USHORT limit;
    ULONG style;
    int at;
    const char* primary;
    const char* after;
    std::size_t alarms;
  };
  // With "abc" and a limit of 5 there is room for two more characters: "XYZ" pasted at 1 gives
  // "aXYbc", "defgh" at 3 gives "abcde". Only the notes editor sounds the alarm for the cut.
  // Offset 99 in "Ann" pastes at the end.
  const Case cases[] = {
      {"notes, inside the text", Kind::kNotes, "12 St", 490, 0, 3, "Main ", "12 Main St", 0},
      {"notes, past the end", Kind::kNotes, "Ann", 490, 0, 99, "\nline two", "Ann\nline two", 0},
      {"notes, cut to the limit", Kind::kNotes, "abc", 5, 0, 1, "XYZ", "aXYbc", 1},
      {"notes, read-only", Kind::kNotes, "abc", 490, MLS_READONLY, 1, "XYZ", "abc", 0},
      {"field, inside the text", Kind::kField, "12 St", 20, 0, 3, "Main ", "12 Main St", 0},
      {"field, the first line only", Kind::kField, "", 20, 0, 0, "one\ntwo", "one", 0},
      {"field, cut to the limit", Kind::kField, "abc", 5, 0, 3, "defgh", "abcde", 0},
      {"field, read-only", Kind::kField, "abc", 20, ES_READONLY, 1, "XYZ", "abc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    desktop->texts[pm::ClipboardKind::kPrimarySelection] = c.primary;
    // A different text in the clipboard makes a paste from the wrong source show up in the result.
    desktop->texts[pm::ClipboardKind::kClipboard] = "clipboard";
    const HWND hwnd = make(c.kind, c.before, c.limit, c.style);
    // Counted after the control is made, so only alarms from the click itself enter the
    // difference.
    const std::size_t alarms = desktop->alarms().size();
    middleClick(hwnd, c.at);
    EXPECT_EQ(pm::QueryText(hwnd), c.after);
    EXPECT_EQ(desktop->alarms().size() - alarms, c.alarms);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), hwnd);
    // Sent to the read-only controls too, where nothing was pasted and the text must simply stay
    // as it was.
    ctrl('z');
    EXPECT_EQ(pm::QueryText(hwnd), c.before) << "undone";
    WinDestroyWindow(hwnd);
  }
}

TEST_F(PrimarySelection, AMiddleClickTakesTheFocusAndMovesTheCursorEvenWithNothingToPaste) {
  for (Kind kind : kBoth) {
    SCOPED_TRACE(NameOf(kind));
    desktop->texts.clear();
    const HWND other = make(Kind::kField, "");
    const HWND hwnd = make(kind, "Main St");
    // Making the second control gave it the focus, so it is moved away first; otherwise the click
    // would have nothing to take.
    WinSetFocus(HWND_DESKTOP, other);
    middleClick(hwnd, 4);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), hwnd);
    EXPECT_EQ(pm::QueryText(hwnd), "Main St");
    // Typing shows where the cursor went: at offset 4 the mark lands right after "Main", while a
    // cursor still at the start would give "!Main St".
    pm::input::Type("!");
    testing_pm::Drain(hab);
    EXPECT_EQ(pm::QueryText(hwnd), "Main! St");
    EXPECT_TRUE(desktop->alarms().empty());
    WinDestroyWindow(hwnd);
    WinDestroyWindow(other);
  }
}

TEST_F(PrimarySelection, TheKeysPasteTheClipboardNeverThePrimarySelection) {
  for (Kind kind : kBoth) {
    for (bool shiftInsert : {true, false}) {
      SCOPED_TRACE(NameOf(kind) + (shiftInsert ? ": Shift+Insert" : ": Ctrl+V"));
      desktop->texts[pm::ClipboardKind::kClipboard] = "clip";
      desktop->texts[pm::ClipboardKind::kPrimarySelection] = "primary";
      const HWND hwnd = make(kind, "");
      if (shiftInsert)
        key(VK_INSERT, KC_SHIFT);
      else
        ctrl('v');
      EXPECT_EQ(pm::QueryText(hwnd), "clip");
      WinDestroyWindow(hwnd);
    }
  }
}

TEST_F(PrimarySelection, WithoutTheDesktopsTheCoreKeepsItsOwn) {
  // Set before any control exists, so both the selection's write and the later paste are refused
  // by the driver and go through the core's store.
  desktop->hasPrimary = false;
  const HWND notes = make(Kind::kNotes, "Ann Adams");
  key(VK_END, KC_SHIFT);
  EXPECT_EQ(pm::ClipboardStore::Instance().text(pm::ClipboardKind::kPrimarySelection), "Ann Adams");
  // The new field takes the focus from the notes, and the selected text must still be there to
  // paste.
  const HWND field = make(Kind::kField, "");
  middleClick(field, 0);
  EXPECT_EQ(pm::QueryText(field), "Ann Adams");
  EXPECT_EQ(pm::QueryText(notes), "Ann Adams");
}

TEST_F(PrimarySelection, APasteThatLeavesCharactersOutTellsTheOwnerOnceAfterItIsDone) {
  struct Case {
    const char* what;
    Kind kind;
    bool middle;
    const char* pasted;
  };
  // What code page 437 kept of the desktop's text.
  static constexpr const char* kKept =
      "Gr\x81\xE1"
      "e !";
  // The literal above is split before its "e" because a hex escape takes every hex digit that
  // follows: \xE1e would be read as a single escape too large for a char.
  const Case cases[] = {
      {"notes, Shift+Insert", Kind::kNotes, false, kKept},
      {"notes, a middle click", Kind::kNotes, true, kKept},
      {"notes, nothing kept", Kind::kNotes, false, ""},
      {"field, Shift+Insert", Kind::kField, false, kKept},
      {"field, a middle click", Kind::kField, true, kKept},
  };
  desktop->leftOut = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    desktop->texts[pm::ClipboardKind::kClipboard] = c.pasted;
    desktop->texts[pm::ClipboardKind::kPrimarySelection] = c.pasted;
    const HWND hwnd = make(c.kind, "");
    const std::size_t alarms = desktop->alarms().size();
    if (c.middle)
      middleClick(hwnd, 0);
    else
      key(VK_INSERT, KC_SHIFT);
    EXPECT_EQ(pm::QueryText(hwnd), c.pasted);
    EXPECT_EQ(desktop->alarms().size() - alarms, 1u);
    const bool notes = c.kind == Kind::kNotes;
    // "posted" is the part that proves the order: the notice comes through the queue, not as a
    // call made in the middle of the paste. The match is on exactly one delivery, so a second
    // notice fails as well.
    const Delivery notice{
        "owner", WM_CONTROL,
        MAKEULONG(notes ? kNotesId : kFieldId, notes ? MLN_CHARSLEFTOUT : EN_CHARSLEFTOUT),
        "posted"};
    EXPECT_THAT(leftOutNotices(), ElementsAre(notice));
    WinDestroyWindow(hwnd);
  }
  // Typing a character the code page cannot hold gets the alarm alone.
  const HWND notes = make(Kind::kNotes, "");
  pm::RefuseMleText(notes);
  testing_pm::Drain(hab);
  EXPECT_THAT(leftOutNotices(), ElementsAre());
}

}  // namespace
