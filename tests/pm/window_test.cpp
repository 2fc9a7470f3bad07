// Windows themselves: their tree and life cycle, painting through the window procedure, words,
// texts, focus and presentation parameters.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/null/nulldriver.h"
#include "platform/pm/window/windowobject.h"
#include "tests/pm/support/recorder.h"
#include "tests/pm/support/recordingfixture.h"

using testing::ElementsAre;
using testing_pm::Delivery;
using testing_pm::Recorder;

namespace {

using Windows = testing_pm::RecordingTest;

// Sets the caller's flag when it is destroyed, which shows when a window lets go of its object.
// The flag must outlive the object.
struct Tracked : pm::WindowObject {
  explicit Tracked(bool* gone) : gone_(gone) {}
  ~Tracked() override { *gone_ = true; }
  bool* gone_;
};

// The order is a window first, then its children from the topmost down, each followed by its own
// children. "sibling" was created after "child" and so lies above it and is told first;
// "grandchild" follows "child".
TEST_F(Windows, DestroySendsWmDestroyToTheWindowThenItsChildrenAndFreesThem) {
  HWND top = rec.create("top", HWND_DESKTOP);
  HWND child = rec.create("child", top);
  HWND grandchild = rec.create("grandchild", child);
  HWND sibling = rec.create("sibling", top);
  bool objectGone = false;
  pm::SetWindowObject(child, std::make_unique<Tracked>(&objectGone));
  rec.onMessage(child, WM_DESTROY, [&](MPARAM, MPARAM) {
    EXPECT_FALSE(objectGone);  // still there while its window hears of its end
    return MRESULT{};
  });
  // Still waiting in the queue when its window is destroyed; the drain at the end shows that it is
  // not delivered then.
  WinPostMsg(grandchild, WM_USER, nullptr, nullptr);
  EXPECT_TRUE(WinDestroyWindow(top));
  EXPECT_THAT(rec.deliveries({WM_DESTROY}),
              ElementsAre(Delivery{"top", WM_DESTROY, 0, "sent"},
                          Delivery{"sibling", WM_DESTROY, 0, "sent"},
                          Delivery{"child", WM_DESTROY, 0, "sent"},
                          Delivery{"grandchild", WM_DESTROY, 0, "sent"}));
  EXPECT_TRUE(objectGone);
  for (HWND h : {top, child, grandchild, sibling})
    EXPECT_FALSE(WinIsWindow(hab, h));
  testing_pm::Drain(hab);
  EXPECT_THAT(rec.deliveries({WM_USER}), testing::IsEmpty());
}

TEST_F(Windows, TreeRelationsAndIds) {
  HWND owner = rec.create("owner", HWND_DESKTOP);
  HWND parent = rec.create("parent", HWND_DESKTOP);
  // Created directly because Recorder::create gives neither an owner nor an id of the caller's
  // choice.
  HWND first = WinCreateWindow(parent, "TestRecorder", nullptr, 0, 0, 0, 0, 0, owner, HWND_TOP, 7,
                               nullptr, nullptr);
  HWND second = WinCreateWindow(parent, "TestRecorder", nullptr, 0, 0, 0, 0, 0, 0, HWND_TOP, 8,
                                nullptr, nullptr);
  EXPECT_EQ(WinQueryWindow(first, QW_PARENT), parent);
  EXPECT_EQ(WinQueryWindow(first, QW_OWNER), owner);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP), second);  // created last at the top
  EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), first);
  // QW_NEXT goes down the stack: from second to first, then to 0 below the lowest.
  EXPECT_EQ(WinQueryWindow(second, QW_NEXT), first);
  EXPECT_EQ(WinQueryWindow(first, QW_NEXT), 0u);
  EXPECT_EQ(WinQueryWindow(parent, QW_PARENT), HWND_DESKTOP);
  EXPECT_EQ(WinWindowFromID(parent, 7), first);
  EXPECT_EQ(WinWindowFromID(parent, 9), 0u);
  EXPECT_EQ(WinQueryWindowUShort(second, QWS_ID), 8);
  EXPECT_EQ(WinQueryAnchorBlock(first), hab);
  EXPECT_EQ(WinQueryWindowULong(first, QWL_HMQ), hmq);
  HWND object = rec.create("object", HWND_OBJECT);
  EXPECT_EQ(WinQueryWindow(object, QW_PARENT), HWND_OBJECT);
  EXPECT_FALSE(WinIsWindowVisible(object));
}

MRESULT PaintHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The procedure that PaintHook took the place of; all messages but WM_PAINT are passed on to it.
PFNWP gPrevious = nullptr;
int gHookPaints = 0;

MRESULT PaintHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    ++gHookPaints;
    // The begin and end pair marks the window as painted. Without it the invalid area would remain
    // and WM_PAINT would keep coming, so Drain would not finish.
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    return MRFROMLONG(WinEndPaint(hps));
  }
  return gPrevious(hwnd, msg, mp1, mp2);
}

TEST_F(Windows, PaintComesThroughTheSubclassProcedureOnlyWhileTheWindowIsDrawn) {
  HWND top = rec.create("top", HWND_DESKTOP, WS_VISIBLE);
  HWND view = rec.create("view", top, WS_VISIBLE);
  // Takes the paints due from creation, so that they are not counted as the hook's.
  testing_pm::Drain(hab);
  gPrevious = WinSubclassWindow(view, PaintHook);
  EXPECT_EQ(gPrevious, Recorder::Proc);
  gHookPaints = 0;

  // Two invalidations before the queue is read merge into one WM_PAINT, so the count is 1 and not
  // 2.
  WinInvalidateRect(view, nullptr, FALSE);
  WinInvalidateRect(view, nullptr, FALSE);
  testing_pm::Drain(hab);
  EXPECT_EQ(gHookPaints, 1);

  // With drawing switched off, the invalidation brings no paint and the window counts as not
  // visible.
  WinEnableWindowUpdate(view, FALSE);
  WinInvalidateRect(view, nullptr, FALSE);
  testing_pm::Drain(hab);
  EXPECT_EQ(gHookPaints, 1);
  EXPECT_FALSE(WinIsWindowVisible(view));
  WinShowWindow(view, TRUE);  // resumes drawing and repaints
  testing_pm::Drain(hab);
  EXPECT_EQ(gHookPaints, 2);

  // Here the view keeps its own visible style and only its parent is hidden. That is enough to
  // hold back the paint, which comes once the parent is shown again.
  WinShowWindow(top, FALSE);
  WinInvalidateRect(view, nullptr, FALSE);
  testing_pm::Drain(hab);
  EXPECT_EQ(gHookPaints, 2);
  WinShowWindow(top, TRUE);
  testing_pm::Drain(hab);
  EXPECT_EQ(gHookPaints, 3);
}

TEST_F(Windows, WindowWordsHoldWhatTheClassReservedAndTheSystemsOwn) {
  HWND w = rec.create("w");  // 8 bytes of words
  EXPECT_TRUE(WinSetWindowULong(w, QWL_USER, 0xDEADBEEF));
  EXPECT_EQ(WinQueryWindowULong(w, QWL_USER), 0xDEADBEEFu);
  // Two bytes at offset 6 end exactly at the eighth reserved byte. Four bytes at the same offset,
  // tried further down, would end at the tenth and are refused.
  EXPECT_TRUE(WinSetWindowUShort(w, 6, 0x1234));
  EXPECT_EQ(WinQueryWindowUShort(w, 6), 0x1234);
  int target = 0;
  // A 64-bit pointer takes all eight bytes and overwrites both values stored above, so it comes
  // after their checks.
  EXPECT_TRUE(WinSetWindowPtr(w, QWL_USER, &target));
  EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &target);
  EXPECT_FALSE(WinSetWindowULong(w, 6, 1));  // runs past the reserved bytes
  EXPECT_FALSE(WinSetWindowULong(w, 400, 1));
  // A read outside the words gives 0, which looks the same as a stored 0.
  EXPECT_EQ(WinQueryWindowULong(w, 400), 0u);
  EXPECT_EQ(reinterpret_cast<PFNWP>(WinQueryWindowPtr(w, QWP_PFNWP)), Recorder::Proc);
  // The style word is live: writing WS_DISABLED into it disables the window, and enabling the
  // window clears the bit again, which leaves 0.
  WinSetWindowULong(w, QWL_STYLE, WS_DISABLED);
  EXPECT_FALSE(WinIsWindowEnabled(w));
  EXPECT_TRUE(WinEnableWindow(w, TRUE));
  EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE), 0u);
}

TEST_F(Windows, TextsAreCutToTheCallersBuffer) {
  HWND w = rec.create("w");
  EXPECT_TRUE(WinSetWindowText(w, "Tessary - Untitled"));
  // "Tessary - Untitled" is 7 + 3 + 8 = 18 characters. The 8-byte buffer takes the first 7 and the
  // zero, and the query returns the 7 copied, not the full length.
  EXPECT_EQ(WinQueryWindowTextLength(w), 18);
  char small[8];
  EXPECT_EQ(WinQueryWindowText(w, sizeof small, small), 7);
  EXPECT_STREQ(small, "Tessary");
  EXPECT_TRUE(WinSetWindowText(w, nullptr));
  EXPECT_EQ(WinQueryWindowTextLength(w), 0);
}

TEST_F(Windows, FocusMovesWithSetFocusMessagesAndActivatesTheTopWindow) {
  HWND a = rec.create("a", HWND_DESKTOP, WS_VISIBLE);
  HWND b = rec.create("b", HWND_DESKTOP, WS_VISIBLE);
  HWND inA = rec.create("inA", a, WS_VISIBLE);
  WinSetFocus(HWND_DESKTOP, inA);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), a);
  // Drops the messages of the first focus change, so that the list below holds only those of the
  // move from inA to b.
  rec.clear();
  WinSetFocus(HWND_DESKTOP, b);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), b);
  // Activation changes first, old window before new, and then the focus in the same order. The
  // first parameter of WM_SETFOCUS names the other window: inA is told b, and b is told inA.
  EXPECT_THAT(
      rec.deliveries({WM_SETFOCUS, WM_ACTIVATE}),
      ElementsAre(Delivery{"a", WM_ACTIVATE, FALSE, "sent"},
                  Delivery{"b", WM_ACTIVATE, TRUE, "sent"}, Delivery{"inA", WM_SETFOCUS, b, "sent"},
                  Delivery{"b", WM_SETFOCUS, inA, "sent"}));
  WinDestroyWindow(b);
  // Destroying the window with the focus leaves no focus at all; it does not go back to inA.
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), 0u);
}

TEST_F(Windows, ActivationGivesTheFocusBackToTheWindowThatHadItLast) {
  HWND a = rec.create("a", HWND_DESKTOP, WS_VISIBLE);
  HWND b = rec.create("b", HWND_DESKTOP, WS_VISIBLE);
  HWND first = rec.create("first", a, WS_VISIBLE);
  HWND second = rec.create("second", a, WS_VISIBLE);
  WinSetFocus(HWND_DESKTOP, first);
  // Both children of a have had the focus, second more recently, so activating a must pick second
  // and neither first nor a itself.
  WinSetFocus(HWND_DESKTOP, second);
  WinSetFocus(HWND_DESKTOP, b);
  WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), second);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), a);
  // A window hidden or gone since gets nothing; the window activated takes the focus itself.
  WinSetFocus(HWND_DESKTOP, b);
  WinShowWindow(second, FALSE);
  WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), a);
  // second is still hidden, so first is made the latest to have had the focus before it is
  // destroyed. The focus then falls to a, and not to an earlier holder.
  WinSetFocus(HWND_DESKTOP, first);
  WinSetFocus(HWND_DESKTOP, b);
  WinDestroyWindow(first);
  WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), a);
}

TEST_F(Windows, PresentationParametersAreInheritedFromTheOwner) {
  HWND owner = rec.create("owner");
  HWND w = WinCreateWindow(HWND_OBJECT, "TestRecorder", nullptr, 0, 0, 0, 0, 0, owner, HWND_TOP, 1,
                           nullptr, nullptr);
  // Windows not made by Recorder::create need a name given to them, or their messages would be
  // missing from the count at the end.
  rec.name(w, "w");
  LONG index = CLR_RED;
  EXPECT_TRUE(WinSetPresParam(owner, PP_BACKGROUNDCOLORINDEX, sizeof index, &index));
  const char font[] = "10.Helv";
  EXPECT_TRUE(WinSetPresParam(w, PP_FONTNAMESIZE, sizeof font, const_cast<char*>(font)));
  ULONG found = 0;
  LONG got = 0;
  // Two ids are asked for and found reports which one matched. Only the index was set, and only on
  // the owner, so the value comes by inheritance.
  EXPECT_EQ(WinQueryPresParam(w, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, &found, sizeof got,
                              &got, 0),
            sizeof got);
  EXPECT_EQ(found, PP_BACKGROUNDCOLORINDEX);
  EXPECT_EQ(got, CLR_RED);
  ULONG rgb = 0;
  // The flag has the stored index returned as an RGB value: CLR_RED becomes 0xFF0000.
  WinQueryPresParam(w, PP_BACKGROUNDCOLORINDEX, 0, &found, sizeof rgb, &rgb, QPF_ID1COLORINDEX);
  EXPECT_EQ(rgb, 0xFF0000u);
  // Without inheritance only w itself is searched, and it has just a font.
  EXPECT_EQ(
      WinQueryPresParam(w, PP_BACKGROUNDCOLORINDEX, 0, &found, sizeof got, &got, QPF_NOINHERIT),
      0u);
  char name[32] = {};
  // The size includes the zero: 7 characters and 1 make 8.
  EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, nullptr, sizeof name, name, 0), sizeof font);
  EXPECT_STREQ(name, "10.Helv");
  // One for the owner's colour and one for w's font; w is not told of the colour it inherits.
  EXPECT_EQ(rec.deliveries({WM_PRESPARAMCHANGED}).size(), 2u);
}

TEST_F(Windows, AnchorBlocksQueuesAndClassesRefuseWhatPmRefuses) {
  // The fixture has already set up this thread: a second WinInitialize returns the same anchor
  // block, while a second queue is refused with 0.
  EXPECT_EQ(WinInitialize(0), hab);
  EXPECT_EQ(WinCreateMsgQueue(hab, 0), 0u);
  EXPECT_FALSE(WinRegisterClass(hab, WC_FRAME, Recorder::Proc, 0, 0));
  EXPECT_FALSE(WinRegisterClass(hab + 1, "Other", Recorder::Proc, 0, 0));
  EXPECT_FALSE(WinRegisterClass(hab, "Other", nullptr, 0, 0));
  EXPECT_EQ(WinCreateWindow(HWND_OBJECT, "NoSuchClass", nullptr, 0, 0, 0, 0, 0, 0, HWND_TOP, 1,
                            nullptr, nullptr),
            0u);
  // The order matters from here on: the queue goes first, then window creation is tried without
  // it, and the anchor block goes last, so that a second WinTerminate has nothing left to end.
  EXPECT_FALSE(WinDestroyMsgQueue(hmq + 1));
  EXPECT_TRUE(WinDestroyMsgQueue(hmq));
  EXPECT_EQ(WinCreateWindow(HWND_OBJECT, "TestRecorder", nullptr, 0, 0, 0, 0, 0, 0, HWND_TOP, 1,
                            nullptr, nullptr),
            0u);  // no queue, no windows
  EXPECT_TRUE(WinTerminate(hab));
  EXPECT_FALSE(WinTerminate(hab));
}

TEST_F(Windows, TraceNamesEveryMessageOnStandardError) {
  // In this style the child process runs the test binary afresh instead of continuing from a fork,
  // so it goes through SetUp itself. The environment variable is set inside the statement and so
  // only in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern is matched against the child's standard error. 1200 is 0x4B0, hence mp1 000004b0,
  // and (.|\n)* skips whatever lines are traced between the expected ones.
  EXPECT_EXIT(
      {
        setenv("TESSARY_TRACE", "1", 1);
        HWND w = rec.create("traced");
        WinSendMsg(w, WM_COMMAND, MPFROMSHORT(1200), nullptr);
        WinPostMsg(w, WM_USER + 4, nullptr, nullptr);
        testing_pm::Drain(hab);
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      "T1 send +WM_COMMAND +hwnd [0-9a-f]+ \\(TestRecorder, id 0\\) mp1 000004b0(.|\n)*"
      "T1 post +WM_USER\\+4(.|\n)*T1 dispatch +WM_USER\\+4");
}

}  // namespace
