#pragma once
// What the dialog manager keeps about each window that runs as a dialog: the frames made from
// templates, message boxes and the file and font dialogs. Entries are made when the dialog is
// created and removed when its window is destroyed. The table is shared by all threads; an entry
// is touched only by the thread that owns its window.

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pm/resource.h"

namespace pm {

struct DialogState {
  PFNWP dialogProc = nullptr;   // receives the dialog's messages first
  PFNWP defaultProc = nullptr;  // where WinDefDlgProc passes what it leaves alone
  const DlgTemplateDef* dialogTemplate = nullptr;
  std::vector<std::pair<HWND, const DlgItemDef*>> items;
  HWND firstFocus = NULLHANDLE;  // the focus WM_INITDLG left to the dialog manager
  HWND savedFocus = NULLHANDLE;  // the control that had the focus when the dialog was hidden
  bool modal = false;
  bool everShown = false;
  bool dismissed = false;
  ULONG result = DID_ERROR;
};

class DialogTable {
 public:
  static DialogTable& Instance();

  DialogState* add(HWND hwnd);
  DialogState* find(HWND hwnd);
  void remove(HWND hwnd);

 private:
  std::mutex mutex_;
  std::unordered_map<HWND, std::unique_ptr<DialogState>> states_;
};

// The procedure of every dialog window: it hands each message to the dialog's procedure and
// forgets the dialog when its window is destroyed.
MRESULT DialogWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The template a dialog was made from, and the template item of one of its controls, for
// drivers that lay dialogs out in dialog units; nullptr for other windows.
const DlgTemplateDef* DialogTemplateOf(HWND dialog);
const DlgItemDef* DialogItemTemplateOf(HWND control);

// True while the dialog runs modally (WinProcessDlg, WinDlgBox, message boxes, file and font
// dialogs), so that a driver can show it as such.
bool IsModalDialog(HWND dialog);

}  // namespace pm
