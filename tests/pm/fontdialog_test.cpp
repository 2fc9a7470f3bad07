// The font dialog: the request a driver shows, OK with a font, Cancel, Help, and records it
// cannot take.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/null/automation.h"
#include "platform/null/automation_dialogs.h"
#include "platform/pm/pmstddlg.h"
#include "tests/pm/support/dialogtesting.h"
#include "tests/pm/support/recorder.h"

using pm::automation::FontDialogCancel;
using pm::automation::FontDialogHelp;
using pm::automation::FontDialogInfo;
using pm::automation::FontDialogOk;
using pm::automation::WaitFor;
using testing_pm::DialogLog;
using testing_pm::DialogMessage;

namespace {

// Plays a user against the font dialog and checks the font it starts from and the font it gives
// back. SetUp fills one FONTDLG for 12 point Helv, Show runs the dialog against a script until it
// is gone, and the tests then read the record. The family name comes back apart from the record,
// in the fixture's own buffer that pszFamilyname points to.
char kTitle[] = "Font";

// Starts from zeros and copies at most FACESIZE - 1 characters, so the name ends in a null however
// long the face is.
FATTRS Attrs(const char* face, USHORT fontUse, LONG height, LONG width) {
  FATTRS attrs{};
  attrs.usRecordLength = sizeof(FATTRS);
  std::strncpy(attrs.szFacename, face, FACESIZE - 1);
  attrs.fsFontUse = fontUse;
  attrs.lMaxBaselineExt = height;
  attrs.lAveCharWidth = width;
  return attrs;
}

// Compares the characters behind the end of the face name too. Two fonts of the same name match
// only if those agree, as they do when Attrs has left them zero.
bool SameBytes(const FATTRS& a, const FATTRS& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class FontDialogs : public testing::Test {
 protected:
  void SetUp() override {
    testing_pm::Recorder::RegisterClass(ui.hab);
    mle = testing_pm::Recorder::instance().create("notes", HWND_DESKTOP, WS_VISIBLE);
    std::strcpy(family, "Helv");
    record.cbSize = sizeof(FONTDLG);
    record.pszTitle = kTitle;
    record.pszFamilyname = family;
    record.usFamilyBufLen = sizeof family;
    // A fixed point number with the whole points in the high word and the fraction in the low
    // word: 12 points are 0x000C0000.
    record.fxPointSize = MAKEFIXED(12, 0);
    record.fl = FNTS_CENTER | FNTS_INITFROMFATTRS;
    record.clrFore = CLR_BLACK;
    record.clrBack = CLR_WHITE;
    record.fAttrs = Attrs("Helv", FATTR_FONTUSE_OUTLINE, 16, 7);
    record.usDlgId = 2002;
    record.pfnDlgProc = DialogLog::LoggingDlgProc;
    DialogLog::instance().passOnTo(WinDefFontDlgProc);
    DialogLog::instance().onMessage(WM_HELP, [](HWND, MPARAM, MPARAM) { return MRFROMLONG(0); });
  }

  bool Show(const std::function<void(const FontDialogInfo&)>& script) {
    return pm::automation::RunProgram(
               [&] {
                 const HWND dialog = WinFontDlg(HWND_DESKTOP, mle, &record);
                 testing_pm::RunLoop(ui.hab);
                 return dialog != NULLHANDLE ? 1 : 0;
               },
               [&] {
                 // The script must close the dialog by OK or Cancel, as the wait that follows ends
                 // only when no font dialog is shown.
                 script(pm::automation::WaitForFontDialog());
                 WaitFor([] { return !pm::automation::ShownFontDialog(); },
                         "end of the font dialog");
               }) == 1;
  }

  testing_pm::UiThread ui;
  HWND mle = NULLHANDLE;
  char family[260] = {};
  FONTDLG record{};
};

TEST_F(FontDialogs, TheDriverSeesTheFontInEffectAndOkPutsTheChosenOneInTheRecord) {
  // Copied before the dialog runs, because OK writes the chosen font over record.fAttrs.
  const FATTRS initial = record.fAttrs;
  const FATTRS chosen = Attrs("Courier", FATTR_FONTUSE_OUTLINE, 13, 13);
  FontDialogInfo seen;
  EXPECT_TRUE(Show([&](const FontDialogInfo& dialog) {
    seen = dialog;
    // The fraction 0x8000 is half of 0x10000, so this is 10.5 points. It shows that the size comes
    // back unrounded.
    FontDialogOk(chosen, MAKEFIXED(10, 0x8000), "Courier");
  }));
  EXPECT_EQ(seen.title, "Font");
  EXPECT_EQ(seen.family, "Helv");
  EXPECT_EQ(seen.pointSize, MAKEFIXED(12, 0));
  EXPECT_TRUE(SameBytes(seen.attrs, initial));
  EXPECT_EQ(seen.flags, FNTS_CENTER | FNTS_INITFROMFATTRS);
  EXPECT_EQ(seen.id, 2002u);
  EXPECT_EQ(seen.owner, mle);

  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_TRUE(SameBytes(record.fAttrs, chosen));
  EXPECT_EQ(record.fxPointSize, MAKEFIXED(10, 0x8000));
  EXPECT_STREQ(family, "Courier");
}

TEST_F(FontDialogs, CancelLeavesTheRecordsFontAlone) {
  // The copy shares its pszFamilyname pointer with the record, so it cannot keep the old family
  // name. That is why the name is checked against a literal below.
  const FONTDLG before = record;
  EXPECT_TRUE(Show([](const FontDialogInfo&) { FontDialogCancel(); }));
  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_TRUE(SameBytes(record.fAttrs, before.fAttrs));
  EXPECT_EQ(record.fxPointSize, before.fxPointSize);
  EXPECT_STREQ(family, "Helv");
}

TEST_F(FontDialogs, OkWithoutAChoiceKeepsTheInitialFont) {
  const FATTRS initial = record.fAttrs;
  EXPECT_TRUE(Show([](const FontDialogInfo& dialog) {
    // Sends the OK button's command directly instead of using FontDialogOk, which would supply a
    // font. The dialog then has only its initial font to return.
    pm::automation::Act([hwnd = dialog.hwnd] {
      WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    });
  }));
  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_TRUE(SameBytes(record.fAttrs, initial));
  EXPECT_EQ(record.fxPointSize, MAKEFIXED(12, 0));
}

TEST_F(FontDialogs, TheFamilyNameIsCutToItsBuffer) {
  // Five bytes hold four characters and the null, so "Times New Roman" comes back as "Time". The
  // buffer itself is larger, and only this length tells the dialog where to stop.
  record.usFamilyBufLen = 5;
  EXPECT_TRUE(Show([](const FontDialogInfo&) {
    FontDialogOk(Attrs("Times New Roman", 0, 20, 8), MAKEFIXED(14, 0), "Times New Roman");
  }));
  EXPECT_STREQ(family, "Time");
}

TEST_F(FontDialogs, HelpReachesTheProcedureOnlyWithAHelpButton) {
  // The flags from SetUp have no FNTS_HELPBUTTON, so this Help must leave no WM_HELP in the log.
  EXPECT_TRUE(Show([](const FontDialogInfo&) {
    FontDialogHelp();
    FontDialogCancel();
  }));
  EXPECT_TRUE(DialogLog::instance().received({WM_HELP}).empty());

  record.fl |= FNTS_HELPBUTTON;
  EXPECT_TRUE(Show([](const FontDialogInfo&) {
    FontDialogHelp();
    // Checked between Help and Cancel, since only there does it show that Help left the dialog
    // open.
    EXPECT_TRUE(pm::automation::ShownFontDialog().has_value());
    FontDialogCancel();
  }));
  EXPECT_THAT(DialogLog::instance().received({WM_HELP}),
              testing::ElementsAre(testing::Field(&DialogMessage::msg, WM_HELP)));
}

TEST_F(FontDialogs, RecordsTheDialogCannotTakeGiveNoWindow) {
  EXPECT_EQ(WinFontDlg(HWND_DESKTOP, mle, nullptr), NULLHANDLE);
  // The record is valid apart from this flag, so the missing window can be put down to
  // FNTS_MODELESS.
  record.fl |= FNTS_MODELESS;
  EXPECT_EQ(WinFontDlg(HWND_DESKTOP, mle, &record), NULLHANDLE);
}

}  // namespace
