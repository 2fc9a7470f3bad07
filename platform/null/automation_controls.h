#pragma once
// Test automation for the notebook and the MLE (see automation.h): what a user does to them and
// what a script reads back. Each action runs as input on the UI thread and returns once the
// program has settled; each read runs on the UI thread between messages and returns a copy.
// A window that is no notebook (no MLE) gives AutomationError.
//
//   ClickTabWithText(notebook, "B");       // the divider's tab "~B"
//   TypeInMle(mle, "12 Main St\n");
//   EXPECT_EQ(ReadMle(mle).text, "12 Main St\n");

#include <string>
#include <vector>

#include "platform/pm/pmbook.h"
#include "platform/pm/pmgpi.h"
#include "platform/pm/pmmle.h"

namespace pm::automation {

struct NotebookPageState {
  ULONG id = 0;
  USHORT style = 0;
  std::string tabText;  // as set, tilde included
  HWND window = NULLHANDLE;
};

struct NotebookState {
  std::vector<NotebookPageState> pages;  // front to back
  ULONG topPage = 0;
  USHORT majorTab[2] = {};  // cx, cy
  USHORT minorTab[2] = {};
  USHORT pageButton[2] = {};
  LONG colors[11] = {};  // BKM_SETNOTEBOOKCOLORS slots 1 to 10
  RECTL pageRect{};
  HWND shownPageWindow = NULLHANDLE;
};

struct MleState {
  std::string text;
  IPT anchor = 0;
  IPT cursor = 0;
  ULONG limit = 0;
  bool changed = false;
  LONG textColor = 0;
  LONG backColor = 0;
  FATTRS font{};
  bool refreshEnabled = true;
  bool readOnly = false;
  ULONG undo = 0;  // as MLM_QUERYUNDO answers
  unsigned long paints = 0;
};

NotebookState ReadNotebook(HWND notebook);
MleState ReadMle(HWND mle);

void ClickTab(HWND notebook, ULONG pageId);
// Clicks the first tab whose text as shown (without its tilde) is text.
void ClickTabWithText(HWND notebook, const std::string& text);
void PressPageButton(HWND notebook, bool forward);
// Types bytes (code page 437) into the MLE as the user does; returns how many fitted.
ULONG TypeInMle(HWND mle, const std::string& bytes);
// A key pressed while the MLE has the focus (it is given the focus first).
void PressMleKey(HWND mle, USHORT virtualKey, USHORT modifiers = 0);
// A selection made with the mouse.
void SelectInMle(HWND mle, IPT anchor, IPT cursor);

// Makes the null metrics report the face as ISO 9241 tested with these failed configurations.
void ReportFontIso(const std::string& face, BYTE failedIso);

}  // namespace pm::automation
