/*
 * Packs each kind of user input into a message and sends it synchronously to the MLE's window
 * procedure, which does the work and supplies the results returned here.
 */
#include "platform/pm/mle/input.h"

namespace pm {

ULONG TypeMleText(HWND mle, std::string_view bytes) {
  // The length goes along because a string_view need not end in a zero; the bytes have to live
  // only until WinSendMsg returns.
  return LONGFROMMR(WinSendMsg(mle, MLM_INPUTTEXT, MPFROMP(bytes.data()),
                               MPFROMLONG(static_cast<ULONG>(bytes.size()))));
}

BOOL PressMleKey(HWND mle, USHORT virtualKey, USHORT modifiers) {
  USHORT flags = static_cast<USHORT>(KC_VIRTUALKEY | modifiers);
  // mp1: flags, repeat count 1 in the third byte; mp2: no character, the virtual key.
  return LONGFROMMR(
      WinSendMsg(mle, WM_CHAR, MPFROMLONG(flags | (1u << 16)), MPFROM2SHORT(0, virtualKey)));
}

void SelectMleText(HWND mle, IPT anchor, IPT cursor) {
  WinSendMsg(mle, MLM_INPUTSELECT, MPFROMLONG(static_cast<ULONG>(anchor)),
             MPFROMLONG(static_cast<ULONG>(cursor)));
}

void MiddleClickMle(HWND mle, IPT at) {
  WinSendMsg(mle, MLM_INPUTMIDDLECLICK, MPFROMLONG(static_cast<ULONG>(at)), MPVOID);
}

void RefuseMleText(HWND mle) {
  WinSendMsg(mle, MLM_INPUTREFUSED, MPVOID, MPVOID);
}

}  // namespace pm
