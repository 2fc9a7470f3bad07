// The frame window: its controls and layout, its states, closing, menus, the system menu,
// accelerators and pop-up menus, as the client sees them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/driver/input.h"
#include "platform/driver/view.h"
#include "platform/null/nulldriver.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/resource.h"
#include "platform/pm/window/minimumsize.h"
#include "tests/pm/support/recorder.h"

using testing::ElementsAre;
using testing_pm::Delivery;
using testing_pm::Recorder;

namespace {

// Acts as the user on a frame window and checks which messages reach its client, in which order,
// and whether they were sent or posted. SetUp installs the driver, the resources below and a
// message queue, and createStandard then builds a frame around a client that records its messages.
// An action goes in through user(), which also runs everything that follows from it, so a test can
// read the deliveries or the window's state straight afterwards. Ids in the resource tables come
// back as the command ids that the tests expect.
const MenuItemDef kFileItems[] = {
    {1100, MIS_TEXT, 0, "~New", nullptr, 0},
    {1200, MIS_TEXT, 0, "~Open...", nullptr, 0},
    {0, MIS_SEPARATOR, 0, nullptr, nullptr, 0},
    {1300, MIS_TEXT, 0, "~Save", nullptr, 0},
};
// The 4 counts the separator too, which puts Save at position 3 of the submenu. It must change
// together with kFileItems.
const MenuItemDef kBarItems[] = {
    {1000, MIS_TEXT | MIS_SUBMENU, 0, "~File", kFileItems, 4},
    {4000, MIS_TEXT, 0, "~Delete", nullptr, 0},
};
const MenuItemDef kPopupItems[] = {
    {5000, MIS_TEXT, 0, "Print ~All", nullptr, 0},
    {5001, MIS_TEXT, 0, "~Print Current", nullptr, 0},
};
// Menu 1 is the bar of a frame created with resource id 1, and menu 2 is loaded separately as a
// pop-up. The last number of each is its count of items.
const MenuDef kMenus[] = {{1, kBarItems, 2}, {2, kPopupItems, 2}};
// Commands 2100 and 2500 belong to no menu item, so an accelerator must work without one. Only
// 1100 is also in a menu, as New.
const AccelDef kAccels[] = {
    {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 2100},
    {AF_VIRTUALKEY, VK_DELETE, 2500},
    {AF_CHAR | AF_CONTROL, 'n', 1100},
};
const AccelTableDef kAccelTables[] = {{1, kAccels, 3}};
// Each table is followed by its count, so the 2 and the 1 must keep step with kMenus and
// kAccelTables.
const ResourceSet kResources = {nullptr, 0, nullptr, 0, kMenus,  2, kAccelTables, 1,
                                nullptr, 0, nullptr, 0, nullptr, 0, nullptr,      0};

class Frame : public testing::Test {
 protected:
  void SetUp() override {
    driver = &pm::InstallNullDriver();
    // Must come before a frame is created, because a standard frame loads its menu from these
    // resources.
    WinSetResources(&kResources);
    hab = WinInitialize(0);
    WinCreateMsgQueue(hab, 0);
    Recorder::RegisterClass(hab);
    WinRegisterClass(hab, "Client", Recorder::Proc, CS_SIZEREDRAW, 0);
  }

  // The flags are passed by value so that WinCreateStdWindow, which wants a pointer, gets a
  // variable of this call's own. The client is named only after creation, when its handle is
  // known, so what it received while being created came before it had the name.
  HWND createStandard(ULONG flags = FCF_STANDARD) {
    frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Client", "Title", WS_VISIBLE, 0, 1, &client);
    rec.name(client, "client");
    return frame;
  }

  // Runs a user action as input, then everything it leads to.
  void user(std::function<void()> action) {
    pm::PostInput(std::move(action));
    testing_pm::Drain(hab);
  }

  // Leaves out sizing, painting and other traffic, so that tests can compare the whole list, order
  // included, with ElementsAre.
  std::vector<Delivery> commands() {
    return rec.deliveries({WM_INITMENU, WM_MENUSELECT, WM_MENUEND, WM_COMMAND, WM_SYSCOMMAND,
                           WM_HELP, WM_CHAR, WM_CLOSE, WM_SAVEAPPLICATION});
  }

  Recorder& rec = Recorder::instance();
  pm::NullDriver* driver = nullptr;
  HAB hab = 0;
  HWND frame = 0;
  HWND client = 0;
};

// Serves as a client's window procedure that uses the frame during WM_CREATE, so the frame must
// already exist and accept a title by then. The message still goes on to WinDefWindowProc, whose
// answer lets the creation continue.
MRESULT ExpectFrameAsParent(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto* cs = static_cast<CREATESTRUCT*>(PVOIDFROMMP(mp2));
    // The client names its title while it is created, through the frame it is given.
    EXPECT_TRUE(WinSetWindowText(cs->hwndParent, "Set in WM_CREATE"));
    EXPECT_EQ(cs->id, FID_CLIENT);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(Frame, CreatesItsControlsAndTheClientTitlesItThroughTheCreateStruct) {
  WinRegisterClass(hab, "Titling", ExpectFrameAsParent, 0, 0);
  ULONG flags = FCF_STANDARD;
  HWND c = 0;
  // No title is given here, so the text found below can only have come from the client's
  // WM_CREATE.
  HWND f = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Titling", nullptr, 0, 0, 1, &c);
  ASSERT_TRUE(f);
  EXPECT_EQ(WinWindowFromID(f, FID_CLIENT), c);
  EXPECT_EQ(WinQueryWindow(c, QW_PARENT), f);
  for (ULONG id : {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX, FID_MENU}) {
    EXPECT_TRUE(WinWindowFromID(f, id)) << id;
  }
  char title[64];
  // The title is read from the title bar and then from the frame, as a text set on the frame must
  // show in both.
  WinQueryWindowText(WinWindowFromID(f, FID_TITLEBAR), sizeof title, title);
  EXPECT_STREQ(title, "Set in WM_CREATE");
  WinQueryWindowText(f, sizeof title, title);
  EXPECT_STREQ(title, "Set in WM_CREATE");
  EXPECT_FALSE(WinIsWindowVisible(f));  // frame style 0: shown later
  EXPECT_EQ(WinQueryWindowUShort(f, QWS_ID), 1);
}

TEST_F(Frame, MissingMenuResourceFailsTheFrame) {
  ULONG flags = FCF_STANDARD;
  HWND c = 0;
  // FCF_STANDARD asks for a menu and no menu has the id 99, so the whole creation fails and the
  // client handle is left at zero.
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Client", nullptr, 0, 0, 99, &c), 0u);
  EXPECT_EQ(c, 0u);
  // Set afresh because the first call was given a pointer to the variable.
  flags = FCF_STANDARD;
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "NoSuchClass", nullptr, 0, 0, 1, &c), 0u);
}

struct LayoutCase {
  const char* name;
  ULONG flags;
  RECTL client;  // x, y, cx, cy for a 400 x 300 frame
};

class FrameLayout : public Frame, public testing::WithParamInterface<LayoutCase> {};

TEST_P(FrameLayout, ClientFillsTheFrameLessItsDecorations) {
  createStandard(GetParam().flags);
  WinSetWindowPos(frame, HWND_TOP, 0, 0, 400, 300, SWP_SIZE | SWP_MOVE | SWP_SHOW);
  SWP swp{};
  WinQueryWindowPos(client, &swp);
  // The rectangle is used as a position and a size here: xRight is the width and yTop the height,
  // not edges.
  const RECTL& want = GetParam().client;
  EXPECT_EQ(swp.x, want.xLeft);
  EXPECT_EQ(swp.y, want.yBottom);
  EXPECT_EQ(swp.cx, want.xRight);
  EXPECT_EQ(swp.cy, want.yTop);
  // Being the right size is not enough; the client must also have been told through WM_SIZE.
  auto sizes = rec.deliveries({WM_SIZE});
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().msg, WM_SIZE);
}

// The origin is at the bottom left, so the title and menu rows at the top take height but do not
// move the client. For the standard frame the width is 400 - 2 * 4 = 392 and the height 300 - 2 *
// 4 - 20 - 20 = 252. The dialog border of 3 with a title but no menu leaves 394 by 300 - 6 - 20 =
// 274.
INSTANTIATE_TEST_SUITE_P(Flags, FrameLayout,
                         testing::Values(LayoutCase{"Standard", FCF_STANDARD, {4, 4, 392, 252}},
                                         LayoutCase{"DialogBorder",
                                                    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                                    {3, 3, 394, 274}},
                                         LayoutCase{"ThinBorder", FCF_BORDER, {1, 1, 398, 298}},
                                         LayoutCase{"NoDecorations", 0, {0, 0, 400, 300}}),
                         [](const auto& layout) { return std::string(layout.param.name); });

TEST_F(Frame, MaximiseKeepsTheRestoreRectangleInTheFrameWords) {
  createStandard();
  WinSetWindowPos(frame, HWND_TOP, 10, 20, 400, 300, SWP_SIZE | SWP_MOVE | SWP_SHOW);
  user([this] { pm::input::SysCommand(frame, SC_MAXIMIZE); });
  SWP swp{};
  WinQueryWindowPos(frame, &swp);
  EXPECT_TRUE(swp.fl & SWP_MAXIMIZE);
  EXPECT_EQ(swp.cx, 1024);
  EXPECT_EQ(swp.cy, 768);
  // The four words keep the place and size from before maximising, 10, 20, 400 and 300, and not
  // the 1024 by 768 the frame has now.
  EXPECT_EQ(WinQueryWindowUShort(frame, QWS_XRESTORE), 10);
  EXPECT_EQ(WinQueryWindowUShort(frame, QWS_YRESTORE), 20);
  EXPECT_EQ(WinQueryWindowUShort(frame, QWS_CXRESTORE), 400);
  EXPECT_EQ(WinQueryWindowUShort(frame, QWS_CYRESTORE), 300);
  EXPECT_EQ(SHORT1FROMMP(reinterpret_cast<MPARAM>(0)), 0);
  RECTL rect{};
  WinQueryWindowRect(client, &rect);
  // The border of 4 on either side remains when the frame is maximised.
  EXPECT_EQ(rect.xRight, 1024 - 8);
  // Restoring must bring back the old rectangle and lay out the client again, to 400 - 8 = 392.
  user([this] { pm::input::SysCommand(frame, SC_RESTORE); });
  WinQueryWindowPos(frame, &swp);
  EXPECT_FALSE(swp.fl & SWP_MAXIMIZE);
  EXPECT_EQ(swp.x, 10);
  EXPECT_EQ(swp.cx, 400);
  WinQueryWindowRect(client, &rect);
  EXPECT_EQ(rect.xRight, 392);
}

// A notebook in the client gives the frame its minimum: the decorations (a border of 4, the title
// row of 20 whose three squares are 60 wide, the menu bar of 20) around the notebook's smallest
// size. Neither the program nor the user sizes the frame below it.
TEST_F(Frame, ANotebookInTheClientKeepsTheFrameFromBeingSizedBelowItsNeeds) {
  createStandard();
  // Smaller than the decorations alone, so the frame has to grow by itself once the notebook
  // brings a minimum.
  WinSetWindowPos(frame, HWND_TOP, 0, 0, 30, 20, SWP_SIZE | SWP_MOVE | SWP_SHOW);
  EXPECT_EQ(pm::MinimumSizeOf(frame).x, 0) << "no minimum while nothing in the client needs one";
  EXPECT_EQ(pm::view::MinimumSizeOf(frame).y, 0);
  HWND book = WinCreateWindow(client, WC_NOTEBOOK, "", WS_VISIBLE, 0, 0, 0, 0, client, HWND_TOP, 1,
                              nullptr, nullptr);
  ASSERT_NE(book, NULLHANDLE);
  // Worked out anew at each call, because the notebook's smallest size changes later in the test.
  // The 8 is both borders and the 48 adds the title and menu rows to them. A notebook needing 200
  // by 150 would give 208 by 198, while one narrower than 60 would still leave room for the title
  // row's squares.
  auto needs = [&] {
    const RECTL least = pm::FindNotebook(book)->layout().minimumRect();
    return POINTL{8 + std::max<LONG>(least.xRight, 60), 48 + least.yTop};
  };
  auto size = [&] {
    SWP swp{};
    WinQueryWindowPos(frame, &swp);
    return POINTL{swp.cx, swp.cy};
  };
  auto same = [](POINTL a, POINTL b) { return a.x == b.x && a.y == b.y; };
  EXPECT_TRUE(same(pm::view::MinimumSizeOf(frame), needs()));
  EXPECT_TRUE(same(size(), needs())) << "the frame too small for its new minimum grew to it";

  struct Sizing {
    const char* what;
    std::function<void()> act;
  };
  // Each way of sizing asks for a width that should end at the minimum. For the user's 100 this
  // holds only while the frame needs at least that much. The placement asks for a width of -10 but
  // a height of 500, which is why the height is only checked for not being too small.
  for (const Sizing& sizing :
       {Sizing{"the program", [&] { WinSetWindowPos(frame, NULLHANDLE, 0, 0, 1, 1, SWP_SIZE); }},
        Sizing{"the user", [&] { user([&] { pm::input::Resize(frame, 100, 60); }); }},
        Sizing{"a placement", [&] { user([&] { pm::input::Place(frame, 5, 5, -10, 500); }); }}}) {
    // Made large again each time, or a frame left at its minimum by the step before would pass
    // without being sized.
    WinSetWindowPos(frame, NULLHANDLE, 0, 0, 600, 400, SWP_SIZE);
    sizing.act();
    const POINTL got = size();
    EXPECT_EQ(got.x, needs().x) << sizing.what;
    EXPECT_GE(got.y, needs().y) << sizing.what;
    RECTL inside{};
    WinQueryWindowRect(client, &inside);
    // Checks the result from the inside too: a minimum that forgot a decoration could satisfy the
    // frame and still cut the notebook off.
    const RECTL least = pm::FindNotebook(book)->layout().minimumRect();
    EXPECT_GE(inside.xRight, least.xRight) << sizing.what << ": the client holds the notebook";
    EXPECT_GE(inside.yTop, least.yTop) << sizing.what;
  }

  TRACKINFO track{};
  // Tracking with the mouse takes its limits from this message, so it must report the same
  // minimum, with the screen's size as the maximum.
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(frame, WM_QUERYTRACKINFO, 0, MPFROMP(&track))));
  EXPECT_TRUE(same(track.ptlMinTrackSize, needs()));
  EXPECT_TRUE(same(track.ptlMaxTrackSize, POINTL{1024, 768}));

  // Wider card tabs need a wider notebook: the frame grows with its minimum.
  WinSetWindowPos(frame, NULLHANDLE, 0, 0, 1, 1, SWP_SIZE);
  WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(500, 30), MPFROMSHORT(BKA_MINORTAB));
  // Proves that the need itself has grown, since the comparisons below would also pass if the tab
  // size had been ignored.
  EXPECT_GT(needs().x, 500);
  EXPECT_TRUE(same(pm::view::MinimumSizeOf(frame), needs()));
  EXPECT_TRUE(same(size(), needs()));
  // Maximised, the frame is the screen's size whatever its minimum.
  user([this] { pm::input::SysCommand(frame, SC_MAXIMIZE); });
  EXPECT_TRUE(same(size(), POINTL{1024, 768}));
}

TEST_F(Frame, CloseButtonGivesWmCloseThenWmQuitAfterTheSaveOfTheApplication) {
  createStandard();
  // Posted without user(), as this test runs the loop to its end. WinGetMsg gives FALSE only for
  // WM_QUIT, so leaving the loop is itself the proof that closing led to it.
  pm::PostInput([this] { pm::input::CloseButton(frame); });
  QMSG qmsg{};
  while (WinGetMsg(hab, &qmsg, 0, 0, 0))
    WinDispatchMsg(hab, &qmsg);
  EXPECT_THAT(commands(), ElementsAre(Delivery{"client", WM_CLOSE, 0, "posted"},
                                      Delivery{"client", WM_SAVEAPPLICATION, 0, "sent"}));
  // Closing ends the message loop but does not destroy the frame, which is still a valid window
  // here.
  EXPECT_TRUE(WinIsWindow(hab, frame));
}

TEST_F(Frame, ChoosingAMenuItemOpensItsSubmenuFirst) {
  createStandard();
  HWND bar = WinWindowFromID(frame, FID_MENU);
  bool chosen = false;
  user([&] { chosen = pm::input::ChooseMenuItem(bar, 1200); });
  EXPECT_TRUE(chosen);
  // Opening the bar and then the File submenu gives one WM_INITMENU each, with FID_MENU and 1000,
  // so a client can prepare both before the choice. In WM_MENUSELECT the low word is the item and
  // the high word TRUE says that a command follows.
  EXPECT_THAT(commands(),
              ElementsAre(Delivery{"client", WM_INITMENU, FID_MENU, "sent"},
                          Delivery{"client", WM_INITMENU, 1000, "sent"},
                          Delivery{"client", WM_MENUSELECT, MAKEULONG(1200, TRUE), "sent"},
                          Delivery{"client", WM_MENUEND, FID_MENU, "sent"},
                          Delivery{"client", WM_COMMAND, 1200, "sent"}));
  // The frame owns the menu: the command reached it posted and the frame handed it on.
}

TEST_F(Frame, DisabledItemCannotBeChosen) {
  createStandard();
  HWND bar = WinWindowFromID(frame, FID_MENU);
  // Disables Save at the last moment, when the File submenu is about to open. The test on 1000
  // skips the WM_INITMENU of the bar itself. ChooseMenuItem must therefore look at the item's
  // state only after this message has been answered.
  rec.onMessage(client, WM_INITMENU, [bar](MPARAM mp1, MPARAM) {
    if (SHORT1FROMMP(mp1) == 1000) {
      WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(1300, TRUE),
                 MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
    }
    return MRESULT{};
  });
  // Starts as true so that the false expected below must come from the call.
  bool chosen = true;
  user([&] { chosen = pm::input::ChooseMenuItem(bar, 1300); });
  EXPECT_FALSE(chosen);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(1300, TRUE),
                                    MPFROMSHORT(MIA_DISABLED))),
            MIA_DISABLED);
  EXPECT_THAT(rec.deliveries({WM_COMMAND}), testing::IsEmpty());
  // An enabled item still works after the refusal, and its command is then the only one recorded.
  user([&] { chosen = pm::input::ChooseMenuItem(bar, 4000); });
  EXPECT_TRUE(chosen);
  EXPECT_THAT(rec.deliveries({WM_COMMAND}),
              ElementsAre(Delivery{"client", WM_COMMAND, 4000, "sent"}));
}

TEST_F(Frame, MenuMessagesFindAndChangeItems) {
  createStandard();
  HWND bar = WinWindowFromID(frame, FID_MENU);
  MENUITEM file{};
  // The bar's item gives the handle of its submenu, which the messages below address directly.
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(1000, FALSE), &file));
  HWND sub = file.hwndSubMenu;
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(sub, MM_QUERYITEMCOUNT, nullptr, nullptr)), 4);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(sub, MM_ITEMIDFROMPOSITION, MPFROMSHORT(3), nullptr)), 1300);
  // The macro yields an unsigned value, so the cast is needed for the comparison with the negative
  // MIT_ERROR.
  EXPECT_EQ(static_cast<SHORT>(
                SHORT1FROMMR(WinSendMsg(sub, MM_ITEMIDFROMPOSITION, MPFROMSHORT(9), nullptr))),
            MIT_ERROR);
  EXPECT_EQ(
      SHORT1FROMMR(WinSendMsg(sub, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(1200, FALSE), nullptr)), 1);
  // FALSE in the second word keeps the search to the bar's own items, so Open, which is in the
  // submenu, is not found. With TRUE, as in the query further down, the submenus are searched too.
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(
                WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(1200, FALSE), nullptr))),
            MIT_NONE);
  EXPECT_FALSE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(1200, FALSE), &file));
  EXPECT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(1200, TRUE), &file));
  // Six bytes hold five characters and the null, so "~Open..." is cut to "~Open" and the answer 5
  // leaves the null out.
  char text[6];
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(1200, sizeof text), text)),
            5);
  EXPECT_STREQ(text, "~Open");
  // The expected 2 matches the items on the bar that was asked, while the submenu that lost Open
  // has 3 left.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_DELETEITEM, MPFROM2SHORT(1200, TRUE), nullptr)), 2);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(sub, MM_QUERYITEMCOUNT, nullptr, nullptr)), 3);
  // MIT_END appends the item: New, the separator and Save hold positions 0 to 2, so the new one is
  // given 3.
  MENUITEM added{MIT_END, MIS_TEXT, 0, 1400, 0, 0};
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(sub, MM_INSERTITEM, &added, MPFROMP("Save ~as..."))), 3);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(sub, MM_ITEMIDFROMPOSITION, MPFROMSHORT(3), nullptr)), 1400);
}

TEST_F(Frame, AMnemonicTwoItemsShareReachesTheFirstUsableEveryTime) {
  createStandard();
  HWND bar = WinWindowFromID(frame, FID_MENU);
  MENUITEM find{MIT_END, MIS_TEXT, 0, 4100, 0, 0};
  WinSendMsg(bar, MM_INSERTITEM, &find, MPFROMP("~Find"));
  // Asking for f again and again must not move on from File to Find, and the case of the letter
  // must not matter. A letter that no item has gives MIT_NONE.
  const struct {
    char key;
    USHORT item;
  } kCases[] = {
      {'f', 1000}, {'F', 1000}, {'f', 1000}, {'d', 4000}, {'z', static_cast<USHORT>(MIT_NONE)}};
  for (const auto& c : kCases)
    EXPECT_EQ(pm::view::MenuMnemonicItemOf(bar, c.key), c.item) << c.key;
  // With File disabled the same letter goes to Find, the next item that can be used.
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(1000, FALSE),
             MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
  EXPECT_EQ(pm::view::MenuMnemonicItemOf(bar, 'f'), 4100);
}

TEST_F(Frame, SystemMenuHoldsTheWindowCommandsAndCanBeTrimmed) {
  createStandard();
  HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  MENUITEM item{};
  // The system menu is itself a bar with a single known entry, SC_SYSMENU, and the window commands
  // are in its submenu.
  ASSERT_TRUE(WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), &item));
  HWND dropDown = item.hwndSubMenu;
  std::vector<USHORT> ids;
  auto n = SHORT1FROMMR(WinSendMsg(dropDown, MM_QUERYITEMCOUNT, nullptr, nullptr));
  for (USHORT p = 0; p < n; ++p) {
    ids.push_back(
        SHORT1FROMMR(WinSendMsg(dropDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(p), nullptr)));
  }
  EXPECT_THAT(ids, ElementsAre(SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE));
  // Keeping Move and Close by deleting the others in place, as a dialog trims its menu.
  USHORT p = 0;
  // A deletion moves the next item into position p, so p advances only past an item that is kept,
  // while i counts the original six. Restore goes at 0, Move then stands at 0 and stays, Size,
  // Minimize and Maximize go at 1, and Close stays at 1. Advancing p after a deletion would skip
  // items.
  for (USHORT i = 0; i < n; ++i) {
    USHORT id = SHORT1FROMMR(WinSendMsg(dropDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(p), nullptr));
    if (id == SC_MOVE || id == SC_CLOSE) {
      ++p;
    } else {
      WinSendMsg(dropDown, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), nullptr);
    }
  }
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(dropDown, MM_QUERYITEMCOUNT, nullptr, nullptr)), 2);
  bool chosen = false;
  // Chosen through the outer menu, so Close must still be found and work in the trimmed submenu.
  user([&] { chosen = pm::input::ChooseMenuItem(sysMenu, SC_CLOSE); });
  EXPECT_TRUE(chosen);
  EXPECT_THAT(rec.deliveries({WM_CLOSE}), ElementsAre(Delivery{"client", WM_CLOSE, 0, "posted"}));
}

// Holds one key press and the single message it must lead to. The last member of expected is left
// empty because the test compares only the window, the message and mp1.
struct KeyCase {
  const char* name;
  USHORT fs;
  USHORT vk;
  USHORT ch;
  Delivery expected;
};

class Keys : public Frame, public testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, FrameTranslatesAcceleratorsBeforeTheFocusWindowSeesTheKey) {
  createStandard();
  // The focus is on a child of the client so that the receiver tells the outcome: a key the frame
  // translates reaches "client" and other keys reach "inner".
  HWND inner = rec.create("inner", client, WS_VISIBLE);
  WinSetFocus(HWND_DESKTOP, inner);
  const KeyCase& key = GetParam();
  user([&] { pm::input::Key(key.fs, key.vk, key.ch); });
  auto got = rec.deliveries({WM_COMMAND, WM_CHAR, WM_CLOSE, WM_HELP});
  // Exactly one message, because a key taken as an accelerator must not arrive as WM_CHAR as well.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].window, key.expected.window);
  EXPECT_EQ(got[0].msg, key.expected.msg);
  EXPECT_EQ(got[0].mp1, key.expected.mp1);
}

// For WM_CHAR the low word of mp1 is the key flags and the 1 above it is the repeat count. Ctrl
// with 'N' must match the table's 'n', while Shift makes Delete a different key from the plain one
// in the table. Alt+F4 and F1 are not in kAccels, so the program gets their close and help without
// defining them.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    testing::Values(
        KeyCase{"AltBackspace",
                KC_VIRTUALKEY | KC_ALT,
                VK_BACKSPACE,
                0,
                {"client", WM_COMMAND, 2100, ""}},
        KeyCase{"Delete", KC_VIRTUALKEY, VK_DELETE, 0, {"client", WM_COMMAND, 2500, ""}},
        KeyCase{"CtrlN", KC_CHAR | KC_CTRL, 0, 'N', {"client", WM_COMMAND, 1100, ""}},
        KeyCase{"ShiftDeleteIsNoAccelerator",
                KC_VIRTUALKEY | KC_SHIFT,
                VK_DELETE,
                0,
                {"inner", WM_CHAR, KC_VIRTUALKEY | KC_SHIFT | (1u << 16), ""}},
        KeyCase{"PlainCharacter", KC_CHAR, 0, 'x', {"inner", WM_CHAR, KC_CHAR | (1u << 16), ""}},
        KeyCase{"AltF4Closes", KC_VIRTUALKEY | KC_ALT, VK_F4, 0, {"client", WM_CLOSE, 0, ""}},
        KeyCase{"F1AsksForHelp", KC_VIRTUALKEY, VK_F1, 0, {"client", WM_HELP, 0, ""}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Frame, AcceleratorCommandComesFromTheAcceleratorSource) {
  createStandard();
  WinSetFocus(HWND_DESKTOP, client);
  MPARAM source = nullptr;
  // A handler fetches mp2, where the source of a command is kept, as the deliveries compared in
  // these tests name only mp1.
  rec.onMessage(client, WM_COMMAND, [&](MPARAM, MPARAM mp2) {
    source = mp2;
    return MRESULT{};
  });
  user([] { pm::input::Key(KC_VIRTUALKEY, VK_DELETE, 0); });
  EXPECT_EQ(SHORT1FROMMP(source), CMDSRC_ACCELERATOR);
}

TEST_F(Frame, PopupMenuIsShownAndItsChoiceGoesToItsOwner) {
  createStandard();
  HWND popup = WinLoadMenu(client, 0, 2);
  ASSERT_TRUE(popup);
  // Opens the menu while the button press is still being handled, at the point in mp1, whose low
  // word is x and high word y.
  rec.onMessage(client, WM_BUTTON2DOWN, [&](MPARAM mp1, MPARAM) {
    WinPopupMenu(
        client, client, popup, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), 0,
        PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON2DOWN | PU_MOUSEBUTTON1 | PU_KEYBOARD);
    return MRESULT{};
  });
  user([this] { pm::input::ButtonDown(client, 2, 30, 40); });
  // The first action has run to its end and the menu is still up, so WinPopupMenu does not wait
  // for the choice, which comes as an action of its own.
  EXPECT_THAT(driver->popups(), ElementsAre(popup));
  user([&] { pm::input::ChooseMenuItem(popup, 5001); });
  // The client owns this menu, so the command is posted straight to it, where a command from the
  // bar is sent on by the frame. WM_INITMENU and WM_MENUEND carry the menu's own id, 2.
  EXPECT_THAT(commands(),
              ElementsAre(Delivery{"client", WM_INITMENU, 2, "sent"},
                          Delivery{"client", WM_MENUSELECT, MAKEULONG(5001, TRUE), "sent"},
                          Delivery{"client", WM_MENUEND, 2, "sent"},
                          Delivery{"client", WM_COMMAND, 5001, "posted"}));
}

}  // namespace
