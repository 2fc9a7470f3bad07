#pragma once
// Test automation for the notebook and the MLE: what a user does to them and what a test reads
// back. Call from the script thread while the program runs on the UI thread: each action is
// queued as user input (platform/driver/input.h) and returns once every thread is idle again;
// each read runs on the UI thread between messages and returns a copy.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/pm/pmbook.h"
#include "platform/pm/pmgpi.h"
#include "platform/pm/pmmle.h"

namespace pm::automation {

inline constexpr std::chrono::milliseconds kControlsTimeout{10000};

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

// Reads; nullopt when the window is no notebook (no MLE) or the program did not answer in time.
std::optional<NotebookState> ReadNotebook(HWND notebook);
std::optional<MleState> ReadMle(HWND mle);

// The user's actions. False when the window is not there or the program did not go idle.
bool ClickTab(HWND notebook, ULONG pageId);
// Clicks the first tab whose text, without its tilde, equals text.
bool ClickTabWithText(HWND notebook, const std::string& text);
bool PressPageButton(HWND notebook, bool forward);
bool TypeInMle(HWND mle, const std::string& bytes);
bool PressMleKey(HWND mle, USHORT virtualKey, USHORT modifiers = 0);
bool SelectInMle(HWND mle, IPT anchor, IPT cursor);

// Makes the null metrics report the face as ISO 9241 tested with these failed configurations.
void ReportFontIso(const std::string& face, BYTE failedIso);

}  // namespace pm::automation
