// The file dialog: the request a driver shows, the answers OK, Cancel and Help, and records it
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

using pm::automation::FileDialogCancel;
using pm::automation::FileDialogHelp;
using pm::automation::FileDialogInfo;
using pm::automation::FileDialogOk;
using pm::automation::WaitFor;
using pm::automation::WaitForFileDialog;
using testing::ElementsAre;
using testing_pm::DialogLog;
using testing_pm::DialogMessage;

namespace {

// Plays a user against the file dialog and checks both what the dialog offered and what it left in
// the FILEDLG. SetUp fills one record for an Open dialog, which a test may change before Show runs
// the dialog as the program and a script as the user. Show returns once the dialog is gone, so
// most checks come after it and read the record and the messages that DialogLog kept.
char kOpen[] = "Open";
char kType[] = "Olvane Tessary Data";

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    testing_pm::Recorder::RegisterClass(ui.hab);
    owner = testing_pm::Recorder::instance().create("client", HWND_DESKTOP, WS_VISIBLE);
    record.cbSize = 328;
    record.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG;
    record.pszTitle = kOpen;
    record.pszOKButton = kOpen;
    record.pfnDlgProc = DialogLog::LoggingDlgProc;
    record.pszIType = kType;
    // The proposed name, shown to the driver as initialFile. It must still stand here after a
    // cancelled dialog or a refused answer.
    std::strcpy(record.szFullFile, "*");
    record.usDlgId = 2000;
    // The procedure answers help itself and leaves the rest to the file dialog.
    DialogLog::instance().passOnTo(WinDefFileDlgProc);
    DialogLog::instance().onMessage(WM_HELP, [](HWND, MPARAM, MPARAM) { return MRFROMLONG(0); });
  }

  // Shows the dialog while the script answers it; true when WinFileDlg gave a window.
  bool Show(const std::function<void(const FileDialogInfo&)>& script) {
    // The program's 1 or 0 comes back as the result of RunProgram, and the comparison with 1 at
    // the end turns it into Show's answer.
    return pm::automation::RunProgram(
               [&] {
                 const HWND dialog = WinFileDlg(HWND_DESKTOP, owner, &record);
                 testing_pm::RunLoop(ui.hab);
                 return dialog != NULLHANDLE ? 1 : 0;
               },
               [&] {
                 // The script starts only when the dialog is up, and it must end the dialog
                 // itself, because the wait after it is for no file dialog being shown.
                 script(WaitForFileDialog());
                 WaitFor([] { return !pm::automation::ShownFileDialog(); },
                         "end of the file dialog");
               }) == 1;
  }

  testing_pm::UiThread ui;
  HWND owner = NULLHANDLE;
  FILEDLG record{};
};

TEST_F(FileDialogs, TheDriverSeesTheRequestAndOkFillsTheRecord) {
  FileDialogInfo seen;
  PVOID recordInWindow = nullptr;
  DialogLog::instance().onMessage(WM_INITDLG, [&](HWND dialog, MPARAM, MPARAM) {
    // QWL_USER must hold the caller's own record by WM_INITDLG, so that a dialog procedure can
    // reach it. A pointer to a copy would fail the comparison with &record below.
    recordInWindow = WinQueryWindowPtr(dialog, QWL_USER);
    return MRFROMLONG(FALSE);
  });
  EXPECT_TRUE(Show([&](const FileDialogInfo& dialog) {
    seen = dialog;
    FileDialogOk("/home/user/cards/friends.tsy");
  }));
  EXPECT_EQ(seen.title, "Open");
  EXPECT_EQ(seen.okButton, "Open");
  EXPECT_EQ(seen.initialFile, "*");
  EXPECT_EQ(seen.typeFilter, "Olvane Tessary Data");
  EXPECT_TRUE(seen.helpButton);
  EXPECT_FALSE(seen.saveAs);
  EXPECT_EQ(seen.id, 2000u);
  EXPECT_EQ(seen.owner, owner);
  EXPECT_EQ(recordInWindow, &record);
  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_STREQ(record.szFullFile, "/home/user/cards/friends.tsy");
  // OK has to pass through the dialog procedure as exactly one WM_COMMAND, or a program's own
  // procedure could not act on it.
  EXPECT_THAT(DialogLog::instance().received({WM_COMMAND}),
              ElementsAre(testing::Field(&DialogMessage::mp1, DID_OK)));
}

TEST_F(FileDialogs, CancelAndEscLeaveTheProposedName) {
  record.fl = FDS_CENTER | FDS_SAVEAS_DIALOG;
  // Without strings in the record the dialog uses its own: "Save As" as the title of a save dialog
  // and "OK" on the button.
  record.pszTitle = nullptr;
  record.pszOKButton = nullptr;
  std::strcpy(record.szFullFile, "/home/user/cards/old.tsy");
  FileDialogInfo seen;
  EXPECT_TRUE(Show([&](const FileDialogInfo& dialog) {
    seen = dialog;
    FileDialogCancel();
  }));
  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_STREQ(record.szFullFile, "/home/user/cards/old.tsy");
  EXPECT_EQ(seen.title, "Save As");
  EXPECT_EQ(seen.okButton, "OK");
  EXPECT_TRUE(seen.saveAs);
  EXPECT_FALSE(seen.helpButton);

  // Cleared because the first run left DID_CANCEL here, which would let the check on Esc pass with
  // nothing written.
  record.lReturn = 0;
  EXPECT_TRUE(Show(
      [](const FileDialogInfo& dialog) { pm::automation::PressDialogKey(dialog.hwnd, VK_ESC); }));
  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_CANCEL));
}

TEST_F(FileDialogs, HelpGoesToTheDialogProcedureAndTheDialogStays) {
  EXPECT_TRUE(Show([](const FileDialogInfo&) {
    FileDialogHelp();
    // Finding the dialog again after Help shows that the request did not close it.
    EXPECT_NO_THROW(WaitForFileDialog());
    FileDialogCancel();
  }));
  EXPECT_THAT(DialogLog::instance().received({WM_HELP}),
              ElementsAre(testing::Field(&DialogMessage::msg, WM_HELP)));

  // Without a Help button there is nothing to press.
  DialogLog::instance().clear();
  // Assigned, not added, so FDS_HELPBUTTON is gone. The log was cleared as well, or the WM_HELP of
  // the first run would still count.
  record.fl = FDS_OPEN_DIALOG;
  EXPECT_TRUE(Show([](const FileDialogInfo&) {
    FileDialogHelp();
    FileDialogCancel();
  }));
  EXPECT_TRUE(DialogLog::instance().received({WM_HELP}).empty());
}

TEST_F(FileDialogs, ANameThatDoesNotFitTheRecordIsRefused) {
  EXPECT_TRUE(Show([&](const FileDialogInfo&) {
    // The slash and CCHMAXPATH letters make CCHMAXPATH + 1 characters, too many for szFullFile.
    // The answer is refused with an error alarm and the dialog stays open, so the script still has
    // to cancel it.
    FileDialogOk("/" + std::string(CCHMAXPATH, 'n'));
    EXPECT_NO_THROW(WaitForFileDialog()) << "still open";
    FileDialogCancel();
  }));
  EXPECT_EQ(record.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_STREQ(record.szFullFile, "*");
  EXPECT_THAT(ui.driver.alarms(), ElementsAre(WA_ERROR));

  // The longest name that fits has CCHMAXPATH - 1 characters, which leaves the last place for the
  // terminating null.
  std::string longest(CCHMAXPATH - 1, 'n');
  longest[0] = '/';
  EXPECT_TRUE(Show([&](const FileDialogInfo&) { FileDialogOk(longest); }));
  EXPECT_EQ(record.szFullFile, longest);
}

TEST_F(FileDialogs, RecordsTheDialogCannotTakeGiveNoWindow) {
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, owner, nullptr), NULLHANDLE);
  // Added to a record that otherwise works, so the modeless flag alone causes the refusal. The
  // call is made without Show, whose script would wait for a dialog that never appears.
  record.fl |= FDS_MODELESS;
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, owner, &record), NULLHANDLE);
}

}  // namespace
