/*
 * Runs the modal product information dialog and trims its system menu during WM_INITDLG, before
 * the user can open it.
 */
#include "shell/productinfo.h"

MRESULT ProductInfoDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      TrimSystemMenu(dialog);
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) WinDismissDlg(dialog, TRUE);
      return 0;
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

void TrimSystemMenu(HWND dialog) {
  HWND sysMenu = WinWindowFromID(dialog, FID_SYSMENU);
  MENUITEM item{};
  WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item));
  HWND dropDown = item.hwndSubMenu;
  const SHORT count = SHORT1FROMMR(WinSendMsg(dropDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
  SHORT position = 0;
  for (SHORT i = 0; i < count; ++i) {
    const USHORT id =
        SHORT1FROMMR(WinSendMsg(dropDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), MPVOID));
    // Deleting an item moves the next one into its position, so position advances only past a kept
    // item, while i merely bounds the loop by the original count.
    if (id == SC_MOVE || id == SC_CLOSE)
      ++position;
    else
      WinSendMsg(dropDown, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID);
  }
}
