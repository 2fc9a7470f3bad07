#pragma once
// A fixture for the Qt driver's mirrors: the core runs on the test's thread (its UI thread) with
// the Qt driver on Qt's offscreen platform, and a frame window with a client is made for the test's
// windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/pm/pmwin.h"
#include "platform/qt/qtdriver.h"

namespace testing_qt {

class QtCoreTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // One driver a process: the window system keeps every driver it was given.
    if (dynamic_cast<pm::qt::QtDriver*>(&pm::CurrentDriver()) == nullptr)
      pm::SetDriver(pm::qt::MakeQtDriver());
    hab = WinInitialize(0);
    ASSERT_NE(hab, NULLHANDLE);
    WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Client", WinDefWindowProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Client", "Test", WS_VISIBLE, NULLHANDLE, 1,
                               &client);
    ASSERT_NE(frame, NULLHANDLE);
  }
  void TearDown() override {
    WinDestroyWindow(frame);
    WinTerminate(hab);
  }

  // Shows the frame at the size the tests draw in.
  void showFrame() {
    WinSetWindowPos(frame, HWND_TOP, 10, 10, 400, 300, SWP_MOVE | SWP_SIZE | SWP_SHOW);
  }

  // Runs what the core has queued and lets the driver show it, Qt's paints included.
  void settle() {
    QMSG qmsg;
    while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE))
      WinDispatchMsg(hab, &qmsg);
    // The queue is empty: where the program's pump would wait, the core tells the driver so.
    pm::CurrentDriver().settled();
    QApplication::processEvents();
  }

  QWidget* widgetFor(HWND hwnd) const {
    return dynamic_cast<pm::qt::QtDriver&>(pm::CurrentDriver()).widgetFor(hwnd);
  }

  HAB hab = NULLHANDLE;
  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
};

}  // namespace testing_qt
