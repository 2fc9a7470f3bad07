#pragma once
// What the user does to a notebook, for drivers and the test automation. Call these inside an
// input closure (platform/pm/input/inputqueue.h) on the UI thread; they go through the notebook's
// window procedure like any other input. Keys reach the notebook as WM_CHAR:
//   Alt+Page Down / Alt+Page Up   the next / previous page (as the page buttons);
//   Right or Down / Left or Up    the next / previous page that has a tab of the same kind
//                                 (major or minor) as the top page, or any page when it has none;
//   a letter or digit             the next major-tab page (after the top page, wrapping) whose
//                                 tab mnemonic is that character, letter case aside;
//   Tab or Shift+Tab              the focus to the top page's window, and from it (which passes
//                                 on the keys it does not use) back to the notebook.
// Keys the notebook does not use go on to its owner.

#include "platform/pm/pmwin.h"

namespace pm {

// Messages of ours that carry a user's mouse input to the notebook's procedure.
constexpr ULONG BKM_INPUTTAB = 0x0370;         // mp1: the page whose tab was clicked
constexpr ULONG BKM_INPUTPAGEBUTTON = 0x0371;  // mp1: TRUE for the next page, FALSE for previous
constexpr ULONG BKM_INPUTSCROLL = 0x0372;  // mp1: TRUE for the major row; mp2: TRUE to scroll on

// A click on a tab: the notebook takes the focus and turns to that page.
void ClickNotebookTab(HWND notebook, ULONG pageId);
// A click on the next or previous page button.
void PressNotebookPageButton(HWND notebook, bool forward);
// A click on a tab row's scroll arrow: the notebook takes the focus and the row shows one tab
// further back or on (nothing more at the row's end); the top page stays.
void PressNotebookScrollArrow(HWND notebook, bool major, bool forward);
// A click with the first button at a point of the notebook (its own coordinates): on a page
// button, a scroll arrow or a tab as above (NotebookLayout::hit), elsewhere it only gives the
// notebook the focus.
void ClickNotebook(HWND notebook, LONG x, LONG y);

}  // namespace pm
