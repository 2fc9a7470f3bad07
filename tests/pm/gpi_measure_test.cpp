// Presentation spaces measure with their window's font, or with a logical font selected into
// them; the text box's concatenation point is the text's advance width.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/pm/gpi/nullmetrics.h"
#include "platform/pm/pmgpi.h"
#include "platform/pm/pmmle.h"

namespace {

// Each test gets its own queue and two windows that take their fonts by different routes: the
// notebook through a presentation parameter, the MLE through MLM_SETFONT. Windows need a message
// queue, so SetUp creates it first and TearDown undoes the steps in reverse order.
class GpiMeasureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hab = WinInitialize(0);
    ASSERT_NE(hab, NULLHANDLE);
    hmq = WinCreateMsgQueue(hab, 0);
    book = WinCreateWindow(HWND_DESKTOP, WC_NOTEBOOK, "", WS_VISIBLE, 0, 0, 400, 300, NULLHANDLE,
                           HWND_TOP, 1, nullptr, nullptr);
    mle = WinCreateWindow(HWND_DESKTOP, WC_MLE, "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 2,
                          nullptr, nullptr);
    ASSERT_NE(book, NULLHANDLE);
    ASSERT_NE(mle, NULLHANDLE);
  }
  void TearDown() override {
    WinDestroyWindow(mle);
    WinDestroyWindow(book);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  }
  void setFont(HWND hwnd, const char* nameSize) {
    // The length counts the closing NUL, so "10.Helv" is passed as 8 bytes.
    WinSetPresParam(hwnd, PP_FONTNAMESIZE, static_cast<ULONG>(std::strlen(nameSize) + 1),
                    const_cast<char*>(nameSize));
  }
  static FONTMETRICS metrics(HPS ps) {
    FONTMETRICS m{};
    // EXPECT rather than ASSERT, because ASSERT returns from the function without a value and so
    // compiles only in functions returning void.
    EXPECT_TRUE(GpiQueryFontMetrics(ps, sizeof m, &m));
    return m;
  }
  static LONG concat(HPS ps, const std::string& text) {
    POINTL box[TXTBOX_COUNT] = {};
    EXPECT_TRUE(
        GpiQueryTextBox(ps, static_cast<LONG>(text.size()), text.c_str(), TXTBOX_COUNT, box));
    return box[TXTBOX_CONCAT].x;
  }
  // The name is copied unchecked, so it must fit szFacename with its NUL. The height is in pels;
  // whatever is not set here stays zero.
  static FATTRS attrs(const char* face, LONG height) {
    FATTRS a{};
    a.usRecordLength = sizeof a;
    std::strcpy(a.szFacename, face);
    a.lMaxBaselineExt = height;
    return a;
  }

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  HWND book = NULLHANDLE;
  HWND mle = NULLHANDLE;
};

TEST_F(GpiMeasureTest, ANotebooksPresentationSpaceMeasuresWithItsTabFont) {
  struct Case {
    const char* nameSize;
    LONG maxBaselineExt;
    LONG advance;
  };
  // Each height is the point size in whole pels at 96 dpi plus 3, and each advance is two thirds
  // of the point size, rounded. For 10 points: 13 + 3 = 16, and 6.67 gives 7.
  const Case cases[] = {{"10.Helv", 16, 7}, {"12.Helv", 19, 8}, {"18.Tms Rmn", 27, 12}};
  for (const Case& c : cases) {
    setFont(book, c.nameSize);
    // The space is obtained after the font is set and released at the end of the round, so each
    // case measures through a space of its own.
    HPS ps = WinGetPS(book);
    ASSERT_NE(ps, NULLHANDLE);
    FONTMETRICS m = metrics(ps);
    EXPECT_EQ(m.lMaxBaselineExt, c.maxBaselineExt) << c.nameSize;
    // The concatenation point is the sum of the characters' advances.
    LONG sum = 0;
    for (char ch : std::string("adams Baker"))
      sum += concat(ps, std::string(1, ch));
    // The text has 11 characters, the space included, which makes 77 pels at 10.Helv. Measuring
    // the whole text must give the same, so no kerning enters into it.
    EXPECT_EQ(sum, 11 * c.advance) << c.nameSize;
    EXPECT_EQ(concat(ps, "adams Baker"), sum) << c.nameSize;
    EXPECT_EQ(concat(ps, ""), 0) << c.nameSize;
    EXPECT_TRUE(WinReleasePS(ps));
  }
}

// Box coordinates start at the baseline's left end and y grows upwards. The top therefore lies at
// plus the ascender and the bottom at minus the descender, while the concatenation point stays on
// the baseline.
TEST_F(GpiMeasureTest, TextBoxCornersSpanAscenderAndDescender) {
  setFont(book, "10.Helv");
  HPS ps = WinGetPS(book);
  FONTMETRICS m = metrics(ps);
  POINTL box[TXTBOX_COUNT] = {};
  ASSERT_TRUE(GpiQueryTextBox(ps, 1, "W", TXTBOX_COUNT, box));
  EXPECT_EQ(box[TXTBOX_TOPLEFT].x, 0);
  EXPECT_EQ(box[TXTBOX_TOPLEFT].y, m.lMaxAscender);
  // One character at 10.Helv: the box is as wide as the advance.
  EXPECT_EQ(box[TXTBOX_BOTTOMRIGHT].x, 7);
  EXPECT_EQ(box[TXTBOX_BOTTOMRIGHT].y, -m.lMaxDescender);
  EXPECT_EQ(box[TXTBOX_CONCAT].y, 0);
  WinReleasePS(ps);
}

TEST_F(GpiMeasureTest, ALogicalFontOverridesTheWindowsFontUntilDeselected) {
  FATTRS mleFont = attrs("Courier", 19);  // about 14 points
  WinSendMsg(mle, MLM_SETFONT, MPFROMP(&mleFont), 0);
  HPS ps = WinGetPS(mle);
  // Nominal sizes are in tenths of a point. 19 pels at 96 dpi are 14.25 points, rounded to 14,
  // hence 140; the 32 pels below are exactly 24 points, hence 240.
  EXPECT_EQ(metrics(ps).sNominalPointSize, 140);
  EXPECT_STREQ(metrics(ps).szFamilyname, "Courier");

  FATTRS chosen = attrs("Helv", 32);  // 24 points
  EXPECT_NE(GpiCreateLogFont(ps, "Helv", 1, &chosen), GPI_ERROR);
  EXPECT_EQ(GpiCreateLogFont(ps, "Helv", 1, &chosen), GPI_ERROR);  // identifier in use
  EXPECT_TRUE(GpiSetCharSet(ps, 1));
  EXPECT_EQ(metrics(ps).sNominalPointSize, 240);
  EXPECT_STREQ(metrics(ps).szFamilyname, "Helv");
  // The MLE's own font returns without another MLM_SETFONT, since the logical font only covered it
  // in this presentation space.
  EXPECT_TRUE(GpiSetCharSet(ps, LCID_DEFAULT));
  EXPECT_EQ(metrics(ps).sNominalPointSize, 140);
  EXPECT_TRUE(GpiDeleteSetId(ps, 1));
  // Once deleted, identifier 1 names no font and can no longer be selected.
  EXPECT_FALSE(GpiSetCharSet(ps, 1));
  EXPECT_TRUE(WinReleasePS(ps));
}

TEST_F(GpiMeasureTest, AllZeroAttributesGiveTheDefaultFont) {
  HPS ps = WinGetPS(mle);
  // Even the record length is zero here, and the font must still come out as the default face at
  // 10 points.
  FATTRS none{};
  GpiCreateLogFont(ps, "", 1, &none);
  GpiSetCharSet(ps, 1);
  FONTMETRICS m = metrics(ps);
  EXPECT_STREQ(m.szFamilyname, pm::kNullDefaultFace);
  EXPECT_EQ(m.sNominalPointSize, 100);
  EXPECT_EQ(m.fsSelection & FM_SEL_ISO9241_TESTED, 0);
  EXPECT_EQ(m.panose.fbFailedISO, 0);
  WinReleasePS(ps);
}

TEST_F(GpiMeasureTest, ScreenResolutionAndSystemValues) {
  HPS screen = WinGetScreenPS(HWND_DESKTOP);
  HDC device = GpiQueryDevice(screen);
  ASSERT_NE(device, NULLHANDLE);
  LONG resolution[2] = {};
  // The vertical font resolution directly follows the horizontal one in the capability list, so a
  // count of 2 reads both.
  EXPECT_TRUE(DevQueryCaps(device, CAPS_HORIZONTAL_FONT_RES, 2, resolution));
  EXPECT_EQ(resolution[0], 96);
  EXPECT_EQ(resolution[1], 96);
  EXPECT_TRUE(WinReleasePS(screen));
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON), 24);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYMINMAXBUTTON), 20);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1024);
}

TEST_F(GpiMeasureTest, AnotherThreadMeasuresTheNotebooksTabs) {
  // As the worker measures tab texts while it rebuilds the notebook.
  setFont(book, "12.Helv");
  LONG widths[200] = {};
  // Both threads open and release a space of their own on the same window in every round. The
  // worker only stores its widths; they are compared after the join, when nothing writes to the
  // array any more.
  std::thread worker([&] {
    for (LONG& width : widths) {
      HPS ps = WinGetPS(book);
      width = concat(ps, "Cole");
      WinReleasePS(ps);
    }
  });
  for (int i = 0; i < 200; ++i) {
    HPS ps = WinGetPS(book);
    EXPECT_EQ(metrics(ps).lMaxBaselineExt, 19);
    WinReleasePS(ps);
  }
  worker.join();
  for (LONG width : widths)
    EXPECT_EQ(width, 4 * 8);
}

TEST_F(GpiMeasureTest, StaleAndForeignHandlesFail) {
  HPS ps = WinGetPS(book);
  ASSERT_TRUE(WinReleasePS(ps));
  FONTMETRICS m{};
  POINTL box[TXTBOX_COUNT];
  // The handle died with the first release, so a second release and every query through it must
  // fail.
  EXPECT_FALSE(WinReleasePS(ps));
  EXPECT_FALSE(GpiQueryFontMetrics(ps, sizeof m, &m));
  EXPECT_FALSE(GpiQueryTextBox(ps, 1, "x", TXTBOX_COUNT, box));
  EXPECT_FALSE(GpiQueryFontMetrics(book, sizeof m, &m));  // a window is no presentation space
  EXPECT_EQ(GpiQueryDevice(ps), NULLHANDLE);
  LONG value = 0;
  EXPECT_FALSE(DevQueryCaps(NULLHANDLE, CAPS_HORIZONTAL_FONT_RES, 1, &value));
  EXPECT_EQ(WinGetPS(0x7FFFFFF0u), NULLHANDLE);
}

}  // namespace
