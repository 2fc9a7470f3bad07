/*
 * Walks a dialog's direct children in z-order to decide where Tab, Enter and mnemonic letters
 * lead. These searches take a fresh list from Items, so controls added, hidden or disabled
 * meanwhile are respected. They only return a target and leave moving the focus or pressing the
 * button to the caller. The calls by id answer zero or null for a missing control.
 */
#include "platform/pm/dialog/navigation.h"

#include <string>
#include <vector>

#include "platform/pm/controls/button.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/controls/statictext.h"

namespace pm {

namespace {

std::vector<HWND> Items(HWND dialog) {
  std::vector<HWND> items;
  for (HWND child = WinQueryWindow(dialog, QW_TOP); child != NULLHANDLE;
       child = WinQueryWindow(child, QW_NEXT)) {
    items.push_back(child);
  }
  return items;
}

ULONG StyleOf(HWND hwnd) {
  return WinQueryWindowULong(hwnd, QWL_STYLE);
}

// A control's own visibility counts, so that a dialog not yet shown can be walked.
bool Usable(HWND hwnd) {
  const ULONG style = StyleOf(hwnd);
  return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

bool TabStop(HWND hwnd) {
  return Usable(hwnd) && (StyleOf(hwnd) & WS_TABSTOP) != 0;
}

char FoldUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The control a static text leads to: the next usable control that is not itself static.
HWND AfterStatic(const std::vector<HWND>& items, std::size_t at) {
  for (std::size_t i = at + 1; i < items.size(); ++i) {
    if (!IsStaticText(items[i]) && Usable(items[i])) return items[i];
  }
  return NULLHANDLE;
}

}  // namespace

// Climbs from the window until the parent is the dialog. The dialog itself gives NULLHANDLE, so
// callers that count it as inside test for it separately.
HWND DialogItemOf(HWND dialog, HWND window) {
  for (HWND w = window; w != NULLHANDLE && w != HWND_DESKTOP; w = WinQueryWindow(w, QW_PARENT)) {
    if (WinQueryWindow(w, QW_PARENT) == dialog) return w;
  }
  return NULLHANDLE;
}

HWND FirstTabItem(HWND dialog) {
  for (HWND item : Items(dialog)) {
    if (TabStop(item)) return item;
  }
  return NULLHANDLE;
}

HWND NextTabItem(HWND dialog, HWND item, bool backwards) {
  const std::vector<HWND> items = Items(dialog);
  const std::size_t count = items.size();
  // count stands for not found; an item that is no direct child leads to the first tab stop.
  std::size_t at = count;
  for (std::size_t i = 0; i < count; ++i) {
    if (items[i] == item) at = i;
  }
  if (at == count) return FirstTabItem(dialog);
  // The walk ends on the item itself at step == count. Adding count keeps the unsigned index from
  // wrapping below zero: with 5 items, back from 0 gives (0 + 5 - 1) % 5 = 4.
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t i = backwards ? (at + count - step) % count : (at + step) % count;
    if (TabStop(items[i])) return items[i];
  }
  return NULLHANDLE;
}

HWND EnterButton(HWND dialog, HWND focusItem) {
  if (focusItem != NULLHANDLE && IsPushButton(focusItem)) return focusItem;
  for (HWND item : Items(dialog)) {
    if (IsPushButton(item) && (StyleOf(item) & BS_DEFAULT) != 0 && Usable(item)) return item;
  }
  return NULLHANDLE;
}

bool MatchesMnemonic(const std::string& text, char key) {
  const std::size_t tilde = text.find('~');
  // In "~Yes" the mnemonic is Y, and y matches after folding. Only the first tilde counts, and one
  // at the very end marks nothing.
  if (tilde == std::string::npos || tilde + 1 >= text.size()) return false;
  const char mnemonic = FoldUpper(text[tilde + 1]);
  return mnemonic != 0 && mnemonic == FoldUpper(key);
}

HWND MnemonicTarget(HWND dialog, char key) {
  const std::vector<HWND> items = Items(dialog);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const HWND item = items[i];
    if ((StyleOf(item) & WS_VISIBLE) == 0) continue;
    if (ButtonOf(item) != nullptr) {
      if (Usable(item) && MatchesMnemonic(QueryText(item), key)) return item;
    } else if (IsStaticText(item) && (StyleOf(item) & DT_MNEMONIC) != 0) {
      // The first matching text ends the search even when no usable control follows it, whereas a
      // disabled button is passed over and the search goes on.
      if (MatchesMnemonic(QueryText(item), key)) return AfterStatic(items, i);
    }
  }
  return NULLHANDLE;
}

}  // namespace pm

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG cchMax, PSZ buffer) {
  const HWND item = WinWindowFromID(dialog, id);
  if (item == NULLHANDLE) {
    // Emptied for a missing item, so the caller does not read old contents as its text.
    if (buffer != nullptr && cchMax > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<ULONG>(WinQueryWindowText(item, cchMax, buffer));
}

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text) {
  const HWND item = WinWindowFromID(dialog, id);
  return item != NULLHANDLE ? WinSetWindowText(item, text) : FALSE;
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const HWND item = WinWindowFromID(dialog, id);
  return item != NULLHANDLE ? WinSendMsg(item, msg, mp1, mp2) : nullptr;
}
