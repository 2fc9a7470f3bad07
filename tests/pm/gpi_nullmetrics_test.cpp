// The fixed metrics reported when the driver measures nothing itself.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/pm/gpi/nullmetrics.h"

namespace pm {
namespace {

TEST(GpiNullMetricsTest, MetricsFollowThePointSizeAsDocumented) {
  struct Case {
    LONG points;
    LONG advance;
    LONG maxBaselineExt;
  };
  // The heights are points * 96 / 72 cut to whole pels, plus 3: 8 points give 10 + 3 = 13. The
  // advances are two thirds of the points rounded to the nearest pel: 8 points give 5.33, so 5,
  // and 1 point gives 0.67, so 1.
  const Case cases[] = {{10, 7, 16}, {12, 8, 19}, {8, 5, 13}, {24, 16, 35}, {1, 1, 4}};
  for (const Case& c : cases) {
    FontRequest font;
    font.face = "Helv";
    font.pointSize = c.points;
    FONTMETRICS m = NullFontMetrics(font);
    EXPECT_EQ(m.lAveCharWidth, c.advance) << c.points;
    EXPECT_EQ(m.lMaxBaselineExt, c.maxBaselineExt) << c.points;
    EXPECT_EQ(m.sNominalPointSize, c.points * 10) << c.points;
    // Ascender and descender must share out the height exactly, with no pel lost to rounding.
    EXPECT_EQ(m.lMaxAscender + m.lMaxDescender, m.lMaxBaselineExt) << c.points;
    EXPECT_EQ(NullTextWidth(font, "Baker"), 5 * c.advance) << c.points;
    EXPECT_STREQ(m.szFamilyname, "Helv");
  }
}

TEST(GpiNullMetricsTest, PelHeightsAndTheDefaultFont) {
  FontRequest byPels;
  byPels.heightPels = 13;  // what a 10-point outline font is sized to at 96 dpi
  // 13 pels are 9.75 points, so the size has to be rounded to the nearest point to report 100
  // tenths.
  EXPECT_EQ(NullFontMetrics(byPels).sNominalPointSize, 100);

  // A request with neither face nor size gets the default face at the 10-point height, 13 + 3.
  FONTMETRICS m = NullFontMetrics(FontRequest{});
  EXPECT_STREQ(m.szFamilyname, kNullDefaultFace);
  EXPECT_EQ(m.lMaxBaselineExt, 16);
  EXPECT_EQ(m.usWeightClass, 5);
  EXPECT_EQ(m.usWidthClass, 5);
  EXPECT_EQ(m.fsType, FM_TYPE_FIXED);

  FontRequest bold;
  bold.bold = true;
  bold.italic = true;
  EXPECT_EQ(NullFontMetrics(bold).usWeightClass, 7);
  // The comparison is exact: no further selection bit may be set. Italic shows only here, while
  // bold also raises the weight class from 5 to 7.
  EXPECT_EQ(NullFontMetrics(bold).fsSelection, FM_SEL_BOLD | FM_SEL_ITALIC);
}

TEST(GpiNullMetricsTest, OnlyFacesGivenIsoInformationReportIt) {
  FontRequest font;
  font.face = "Courier";
  FONTMETRICS plain = NullFontMetrics(font);
  EXPECT_EQ(plain.fsSelection & FM_SEL_ISO9241_TESTED, 0);
  EXPECT_EQ(plain.panose.fbFailedISO, 0);

  BYTE allFive =
      FM_ISO_9518_640 | FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024;
  // The information is kept per face outside the request, so the same request gives different
  // metrics before and after this call.
  SetNullFontIsoInfo("Courier", allFive);
  FONTMETRICS tested = NullFontMetrics(font);
  EXPECT_NE(tested.fsSelection & FM_SEL_ISO9241_TESTED, 0);
  EXPECT_EQ(tested.panose.fbFailedISO, allFive);
  EXPECT_EQ(tested.panose.fbPassedISO, 0);

  font.face = "Helv";
  EXPECT_EQ(NullFontMetrics(font).fsSelection & FM_SEL_ISO9241_TESTED, 0);
  // Later requests in this process would still see the information if it were not cleared.
  ClearNullFontIsoInfo();
  font.face = "Courier";
  EXPECT_EQ(NullFontMetrics(font).fsSelection & FM_SEL_ISO9241_TESTED, 0);
}

TEST(GpiFontRequestTest, NameSizeAndAttributesDescribeTheFont) {
  struct Case {
    const char* nameSize;
    LONG points;
    const char* face;
  };
  // The first dot parts size from face, so "8.System.VIO" keeps its second dot in the face. Text
  // without a dot gives neither part: "10" does not even yield its size.
  const Case cases[] = {{"10.Helv", 10, "Helv"},
                        {"12.Times New Roman", 12, "Times New Roman"},
                        {"8.System.VIO", 8, "System.VIO"},
                        {"Helv", 0, ""},
                        {"10", 0, ""},
                        {"", 0, ""}};
  for (const Case& c : cases) {
    FontRequest font = FontRequestFromNameSize(c.nameSize);
    EXPECT_EQ(font.pointSize, c.points) << c.nameSize;
    EXPECT_EQ(font.face, c.face) << c.nameSize;
  }

  FATTRS attrs{};
  attrs.usRecordLength = sizeof attrs;
  std::strcpy(attrs.szFacename, "Courier");
  attrs.lMaxBaselineExt = 15;
  attrs.lAveCharWidth = 15;
  attrs.fsSelection = FATTR_SEL_BOLD;
  // The outline flag must be recognised with another use flag set beside it.
  attrs.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_NOMIX;
  FontRequest font = FontRequestFromAttrs(attrs);
  EXPECT_EQ(font.face, "Courier");
  EXPECT_EQ(font.heightPels, 15);
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.italic);
  EXPECT_TRUE(font.outline);
}

}  // namespace
}  // namespace pm
