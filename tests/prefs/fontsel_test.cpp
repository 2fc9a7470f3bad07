// Choosing the notes font: the dialog opens with the font in effect, an outline font's size
// becomes pels, the ISO 9241 warnings, and Cancel changes nothing; until a font is chosen the
// desktop's font size is in effect.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prefs/settings.h"
#include "resources/ids.h"
#include "tests/support/damagedresources.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

// Scenarios start the program on a deck or on none, drive the font command through its dialog, and
// read the outcome back from the notes field, the notebook's tabs and the settings record.
// ChooseFont takes the command from the menu to the answered warning, while Appearance shows
// whether an abandoned command left a trace. Tests of what is stored close the program inside the
// run and read the profile after it, because the settings are written at the end.
constexpr FIXED Points(double p) {
  return static_cast<FIXED>(p * 65536);
}

// The sizes 99 and 44 match none of the pel sizes the cases expect to be computed, so a size left
// alone can be told from one worked out anew.
FATTRS Font(const char* face, USHORT fontUse) {
  FATTRS attrs{};
  attrs.usRecordLength = sizeof attrs;
  std::strcpy(attrs.szFacename, face);
  attrs.lMaxBaselineExt = 99;
  attrs.lAveCharWidth = 44;
  attrs.fsFontUse = fontUse;
  return attrs;
}

// The tabs' font as points, a dot and the face, such as "12.Helvetica"; text starts empty, so a
// query that fills in nothing gives an empty string.
std::string TabFont() {
  return Ask<std::string>([] {
    char text[64] = "";
    ULONG found = 0;
    WinQueryPresParam(hwndNotebook, PP_FONTNAMESIZE, 0, &found, sizeof text, text, 0);
    return std::string(text);
  });
}

// Zero as long as no font has been chosen, even while the desktop's size is being used.
FIXED PointSizeInEffect() {
  return Ask<FIXED>([] { return settingsRecord.blob.pointSize; });
}

std::vector<ULONG> PageIds() {
  std::vector<ULONG> ids;
  for (const NotebookPageState& page : ReadNotebook(Notebook()).pages)
    ids.push_back(page.id);
  return ids;
}

// The pages and the notes font, which a font command that changes nothing leaves as they were.
struct Appearance {
  std::vector<ULONG> pages;
  FATTRS font;
  bool operator==(const Appearance& other) const {
    return pages == other.pages && std::memcmp(&font, &other.font, sizeof font) == 0;
  }
};

Appearance ReadAppearance() {
  return {PageIds(), ReadMle(Notes()).font};
}

// Chooses a font in the dialog; returns the message shown afterwards, answered, or "".
std::string ChooseFont(const FATTRS& attrs, FIXED size) {
  Choose(IDM_OPTIONS_FONT);
  WaitForFontDialog();
  FontDialogOk(attrs, size);
  // Having no message is a valid outcome, so this looks for a box instead of waiting for one.
  std::optional<MessageBoxInfo> box = ShownMessageBox();
  if (!box) return "";
  EXPECT_EQ(box->style, MB_WARNING);
  EXPECT_EQ(box->owner, Ask<HWND>([] { return hwndClient; }));
  AnswerMessageBox(MBID_OK);
  EXPECT_FALSE(ShownMessageBox());
  return box->text;
}

constexpr const char* kNotTested =
    "The font selected is not tested for compliance with the ISO 9241 standard.";
// Expected when a tested font fails on all five display configurations; passing on one of them is
// enough for silence.
constexpr const char* kNotCompliant =
    "The font selected is not compliant with the ISO 9241 standard on the 9515, 9517, or "
    "9518 displays.";

TEST(FeatureFont, CancelChangesNothing) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}, {"Baker", "b"}});
  s.run({s.path("deck")}, [&s] {
    const Appearance before = ReadAppearance();
    Choose(IDM_OPTIONS_FONT);
    FontDialogInfo dialog = WaitForFontDialog();
    EXPECT_EQ(dialog.title, "Font");
    EXPECT_EQ(dialog.owner, Notes());
    EXPECT_EQ(dialog.id, 2002u);
    EXPECT_EQ(dialog.flags, FNTS_CENTER | FNTS_INITFROMFATTRS);
    EXPECT_EQ(dialog.family, "System Proportional");
    FontDialogCancel();
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_TRUE(ReadAppearance() == before);
    EXPECT_EQ(PointSizeInEffect(), 0);
    EXPECT_TRUE(s.driver().alarms().empty());
  });
}

TEST(FeatureFont, WithoutItsTitleTheCommandShowsMessage11AndNoDialog) {
  Scenario s;
  DamagedResources damaged;
  // The title string has to be gone before the run starts, so that loading it fails when the
  // command is chosen.
  damaged.withoutString(IDS_FONT).install();
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}});
  s.run({s.path("deck")}, [&s] {
    const Appearance before = ReadAppearance();
    Choose(IDM_OPTIONS_FONT);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Failed to load string.");
    EXPECT_EQ(box.owner, Ask<HWND>([] { return hwndClient; }));
    EXPECT_EQ(box.style, MB_ERROR);
    EXPECT_EQ(s.driver().alarms(), std::vector<ULONG>{WA_ERROR});
    EXPECT_FALSE(ShownFontDialog());
    AnswerMessageBox(MBID_OK);
    EXPECT_FALSE(ShownFontDialog());
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_TRUE(ReadAppearance() == before);
    EXPECT_EQ(PointSizeInEffect(), 0);
  });
}

TEST(FeatureFont, OutlineFontGetsItsPelSizeAndTheTabsItsWholePoints) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}});
  s.run({s.path("deck")}, [] {
    const std::vector<ULONG> pages = PageIds();
    // The size is divided by 72 and truncated before it is multiplied by the 96 dots per inch. 12
    // points are 786432 in 16.16, which gives 10922, then 1048512, whose high 16 bits are 15 and
    // not 16. 10.5 points give 9557, then 917472, then 13. The tabs take the whole points only, so
    // 10.5 becomes 10.
    const struct {
      FIXED size;
      LONG pels;
      const char* tabFont;
    } cases[] = {{Points(12), 15, "12.Helvetica"}, {Points(10.5), 13, "10.Helvetica"}};
    for (const auto& c : cases) {
      EXPECT_EQ(ChooseFont(Font("Helvetica", FATTR_FONTUSE_OUTLINE), c.size), kNotTested);
      FATTRS font = ReadMle(Notes()).font;
      EXPECT_STREQ(font.szFacename, "Helvetica");
      EXPECT_EQ(font.lMaxBaselineExt, c.pels) << c.tabFont;
      EXPECT_EQ(font.lAveCharWidth, c.pels) << c.tabFont;
      EXPECT_EQ(TabFont(), c.tabFont);
      EXPECT_EQ(PointSizeInEffect(), c.size);
    }
    // The page ids differ, so the pages were replaced when the font was applied; a cancelled
    // command leaves them alone.
    EXPECT_NE(PageIds(), pages);

    // The next dialog opens with the font in effect.
    Choose(IDM_OPTIONS_FONT);
    FontDialogInfo dialog = WaitForFontDialog();
    EXPECT_EQ(dialog.family, "Helvetica");
    EXPECT_EQ(dialog.pointSize, Points(10.5));
    EXPECT_EQ(dialog.attrs.lMaxBaselineExt, 13);
    FontDialogCancel();
  });
}

TEST(FeatureFont, OtherFontsKeepTheSizeTheDialogGave) {
  Scenario s;
  s.run({}, [] {
    // Only a use of exactly FATTR_FONTUSE_OUTLINE has its size worked out. Without that flag, or
    // with FATTR_FONTUSE_NOMIX beside it, the 99 and 44 from the dialog stand.
    for (USHORT use :
         {USHORT{0}, static_cast<USHORT>(FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_NOMIX)}) {
      EXPECT_EQ(ChooseFont(Font("Courier", use), Points(12)), kNotTested);
      FATTRS font = ReadMle(Notes()).font;
      EXPECT_EQ(font.lMaxBaselineExt, 99) << use;
      EXPECT_EQ(font.lAveCharWidth, 44) << use;
      EXPECT_EQ(font.fsFontUse, use);
    }
  });
}

TEST(FeatureFont, IsoComplianceDecidesTheWarning) {
  Scenario s;
  constexpr BYTE all =
      FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024 | FM_ISO_9518_640;
  s.run({}, [] {
    ReportFontIso("Failed Everywhere", all);
    ReportFontIso("Failed Somewhere", all & ~FM_ISO_9517_1024);
    EXPECT_EQ(ChooseFont(Font("Failed Everywhere", FATTR_FONTUSE_OUTLINE), Points(12)),
              kNotCompliant);
    EXPECT_STREQ(ReadMle(Notes()).font.szFacename, "Failed Everywhere");
    EXPECT_EQ(ChooseFont(Font("Failed Somewhere", FATTR_FONTUSE_OUTLINE), Points(12)), "");
    EXPECT_STREQ(ReadMle(Notes()).font.szFacename, "Failed Somewhere");
  });
}

ProfileBlob StoredBlob() {
  ProfileBlob blob;
  std::optional<std::string> profile = ProfileValue("Profile");
  EXPECT_TRUE(profile && profile->size() == sizeof blob);
  // A failed expectation does not stop the function, so a missing or wrongly sized value is turned
  // away here before the copy, and the caller gets a zeroed blob.
  if (!profile || profile->size() != sizeof blob) return {};
  std::memcpy(&blob, profile->data(), sizeof blob);
  return blob;
}

TEST(FeatureFont, TheChosenFontIsSaved) {
  Scenario s;
  s.run({}, [] {
    ChooseFont(Font("Helvetica", FATTR_FONTUSE_OUTLINE), Points(24));
    Close();
  });
  const ProfileBlob blob = StoredBlob();
  EXPECT_EQ(blob.pointSize, Points(24));
  EXPECT_STREQ(blob.fontAttrs.szFacename, "Helvetica");
  // 24 points: 1572864 / 72 is 21845, times 96 is 2097120, just short of 32 * 65536.
  EXPECT_EQ(blob.fontAttrs.lMaxBaselineExt, 31);
  EXPECT_EQ(blob.fontAttrs.lAveCharWidth, 31);
}

struct DesktopSize {
  LONG points;
  LONG pels;  // the size in pels at 96 dots per inch, as an outline font is asked for
  const char* tabFont;
};

class FeatureFontDesktop : public testing::TestWithParam<DesktopSize> {};

TEST_P(FeatureFontDesktop, UntilOneIsChosenTheFontTakesTheDesktopsSizeWhichIsNotStored) {
  const DesktopSize c = GetParam();
  Scenario s;
  s.driver().setDesktopFontPoints(c.points);
  s.run({}, [&c] {
    EXPECT_EQ(TabFont(), c.tabFont);
    const FATTRS font = ReadMle(Notes()).font;
    EXPECT_EQ(font.lMaxBaselineExt, c.pels);
    EXPECT_EQ(font.fsFontUse, FATTR_FONTUSE_OUTLINE);
    Choose(IDM_OPTIONS_FONT);
    EXPECT_EQ(WaitForFontDialog().pointSize, Points(c.points)) << "the dialog offers it";
    FontDialogCancel();
    Close();
  });
  EXPECT_EQ(StoredBlob().pointSize, 0) << "the desktop's size is not the user's choice";
  EXPECT_EQ(StoredBlob().fontAttrs.lMaxBaselineExt, 0);
}

// 9 points come to exactly 12 pels; 14 points come to 18.67, cut to 18.
INSTANTIATE_TEST_SUITE_P(Sizes, FeatureFontDesktop,
                         testing::Values(DesktopSize{9, 12, "9."}, DesktopSize{14, 18, "14."}));

// The profile of an earlier run in which the user chose Helvetica of that size.
void StoreHelvetica(FIXED size) {
  ProfileBlob blob{};
  blob.cx = 400;
  blob.cy = 300;
  blob.pointSize = size;
  // Keeps the 99 and 44 of Font instead of the pels that the point size would give, so a
  // recomputed size would show.
  blob.fontAttrs = Font("Helvetica", FATTR_FONTUSE_OUTLINE);
  // The profile is taken only with version 1000; with 999, for one, start-up removes the stored
  // keys.
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", std::string(reinterpret_cast<const char*>(&blob), sizeof blob));
}

TEST(FeatureFont, AChosenFontKeepsItsSizeWhateverTheDesktopsSize) {
  Scenario s;
  StoreHelvetica(Points(12));
  s.driver().setDesktopFontPoints(20);
  s.run({}, [] {
    EXPECT_EQ(TabFont(), "12.Helvetica");
    // The stored 99 is used as it is: working it out again would give 15 from the 12 points, or 26
    // from the desktop's 20.
    EXPECT_EQ(ReadMle(Notes()).font.lMaxBaselineExt, 99);
    Close();
  });
  EXPECT_EQ(StoredBlob().pointSize, Points(12));
}

TEST(FeatureFont, AfterARestartTheDialogOpensWithTheSavedFont) {
  Scenario s;
  StoreHelvetica(Points(24));
  s.run({}, [] {
    Choose(IDM_OPTIONS_FONT);
    FontDialogInfo dialog = WaitForFontDialog();
    EXPECT_EQ(dialog.family, "Helvetica");
    EXPECT_EQ(dialog.pointSize, Points(24));
    EXPECT_STREQ(dialog.attrs.szFacename, "Helvetica");
    FontDialogCancel();
  });
}

}  // namespace
}  // namespace scenario
