/*
 * Shows a message box as a modal dialog and returns the button that ended it. WinMessageBox
 * creates the window, attaches the object with the box's texts and layout, enters the window in
 * the dialog table and runs the modal loop. An answer by key or button arrives as WM_COMMAND, and
 * MessageBoxDialogProc then dismisses the box, which ends the loop. The object and the table entry
 * both have to be in place before the loop starts, as the procedure finds the layout through the
 * window.
 */
#include "platform/pm/dialog/messagebox.h"

#include <memory>

#include "platform/pm/dialog/navigation.h"
#include "platform/pm/dialog/run.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/input/keyevent.h"

namespace pm {

namespace {

// Enter and the buttons' mnemonic letters; 0 for any other key.
ULONG AnswerForKey(const MessageBox& box, const KeyEvent& key) {
  // The default index can be used unchecked because LayoutForStyle keeps it inside a button list
  // that is never empty.
  const MessageBoxLayout& layout = box.layout();
  if (key.isVirtual(VK_ENTER) || key.isVirtual(VK_NEWLINE)) {
    return layout.buttons[layout.defaultButton].id;
  }
  if ((key.flags & KC_CHAR) == 0 && !key.alt()) return 0;
  for (const MessageBoxButton& button : layout.buttons) {
    if (MatchesMnemonic(button.text, static_cast<char>(key.character))) return button.id;
  }
  return 0;
}

MRESULT MessageBoxDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const MessageBox* box = MessageBoxOf(hwnd);
  if (box == nullptr) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND: {
      // DID_CANCEL (Esc, Alt+F4, the close button) backs out of a box that has no Cancel button.
      const USHORT id = SHORT1FROMMP(mp1);
      // Shown buttons come first, so their commands answer with their own id. In a Yes/No box Esc
      // finds no Cancel button and answers MBID_CANCEL through escapeAnswer; any other unknown id
      // leaves the box open.
      if (box->hasButton(id)) {
        WinDismissDlg(hwnd, id);
      } else if (id == DID_CANCEL) {
        WinDismissDlg(hwnd, box->layout().escapeAnswer);
      }
      return nullptr;
    }
    case WM_HELP: {
      const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
      return owner != NULLHANDLE ? WinSendMsg(owner, WM_HELP, mp1, mp2) : nullptr;
    }
    case WM_CHAR: {
      const KeyEvent key = KeyEvent::From(mp1, mp2);
      // Releases are left alone, or one keystroke would act twice.
      if (key.up()) return MRFROMLONG(FALSE);
      if (key.isVirtual(VK_ESC)) {
        WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        return MRFROMLONG(TRUE);
      }
      if (key.alt() && key.isVirtual(VK_F4)) {
        // A box is no frame, so the system's Alt+F4 is its own: the close button's command.
        WinSendMsg(hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        return MRFROMLONG(TRUE);
      }
      const ULONG answer = AnswerForKey(*box, key);
      if (answer == 0) return MRFROMLONG(FALSE);
      PressMessageBoxButton(hwnd, answer);
      return MRFROMLONG(TRUE);
    }
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

bool MessageBox::hasButton(ULONG id) const {
  for (const MessageBoxButton& button : layout_.buttons) {
    if (button.id == id) return true;
  }
  return false;
}

const MessageBox* MessageBoxOf(HWND hwnd) {
  return GetWindowObjectAs<MessageBox>(hwnd);
}

void PressMessageBoxButton(HWND hwnd, ULONG id) {
  const MessageBox* box = MessageBoxOf(hwnd);
  if (box == nullptr) return;
  // The Help button is not among the layout's buttons and is tested apart; it dismisses nothing.
  // An id the box does not show is dropped.
  if (id == MBID_HELP && box->layout().helpButton) {
    WinSendMsg(hwnd, WM_HELP, MPFROMSHORT(static_cast<USHORT>(MBID_HELP)),
               MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  } else if (box->hasButton(id)) {
    WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  }
}

}  // namespace pm

ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG id, ULONG style) {
  (void)parent;  // a message box always lies over the desktop
  if (!WinIsWindow(NULLHANDLE, owner)) owner = HWND_DESKTOP;
  // Without a caption the box is titled as PM titles it.
  const std::string title = caption != nullptr ? caption : "Error";
  const HWND hwnd = WinCreateWindow(HWND_DESKTOP, WC_MSGBOX, title.c_str(), 0, 0, 0, 0, 0, owner,
                                    HWND_TOP, id, nullptr, nullptr);
  if (hwnd == NULLHANDLE) return MBID_ERROR;
  SetWindowObject(hwnd, std::make_unique<pm::MessageBox>(title, text ? text : "", style));
  pm::DialogState* state = pm::DialogTable::Instance().add(hwnd);
  state->dialogProc = pm::MessageBoxDialogProc;
  // No frame procedure was subclassed here, so what the dialog procedure leaves alone goes to the
  // plain window default.
  state->defaultProc = WinDefWindowProc;
  const ULONG answer = pm::RunDialog(hwnd);
  WinDestroyWindow(hwnd);
  return answer;
}
