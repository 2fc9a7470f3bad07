// The window procedure of WC_MLE and its registration.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/driver/driver.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/gpi/windowfonts.h"
#include "platform/pm/mle/commands.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/mle/keys.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/window/classes.h"

namespace pm {

namespace {

// Gives the procedure a writable Mle, where FindMle hands out a const one. The result is nullptr
// until Create has attached the object.
Mle* MleOf(HWND hwnd) {
  return GetWindowObjectAs<Mle>(hwnd);
}

// Builds the Mle and attaches it to the window, after which the other messages can find it.
// Returning FALSE lets the creation of the window go on.
MRESULT Create(HWND hwnd, MPARAM mp2) {
  auto* create = static_cast<PCREATESTRUCT>(PVOIDFROMMP(mp2));
  auto mle = std::make_unique<Mle>(hwnd, create != nullptr ? create->flStyle : 0);
  if (create != nullptr && create->pszText != nullptr) {
    mle->editor().setWholeText(create->pszText);
    // setWholeText marks a non-empty text as changed, but the text a window is created with does
    // not count as an edit.
    mle->editor().setChanged(false);
  }
  SetWindowObject(hwnd, std::move(mle));
  return MRFROMLONG(FALSE);
}

ULONG QuerySel(const MleText& text, ULONG which) {
  switch (which) {
    case MLFQS_MINSEL:
      return static_cast<ULONG>(text.selMin());
    case MLFQS_MAXSEL:
      return static_cast<ULONG>(text.selMax());
    case MLFQS_ANCHORSEL:
      return static_cast<ULONG>(text.anchor());
    case MLFQS_CURSORSEL:
      return static_cast<ULONG>(text.cursor());
    default:  // MLFQS_MINMAXSEL: both ends in one result
      // Two positions share 32 bits here, so each is whole only up to 65535; the queries for a
      // single position carry larger values.
      return MAKEULONG(static_cast<USHORT>(text.selMin()), static_cast<USHORT>(text.selMax()));
  }
}

// The result is TRUE even when the colour was already in effect; the driver is not told then, as
// there is nothing new to show.
MRESULT SetColor(Mle& mle, bool text, LONG color) {
  bool done = text ? mle.editor().setTextColor(color) : mle.editor().setBackColor(color);
  if (done) mle.changed(kChangeColors);
  return MRFROMLONG(TRUE);
}

// The window text is the whole text; setting it is a load (see mle/mle.h).
MRESULT WindowParams(Mle& mle, ULONG msg, PWNDPARAMS params) {
  if (params == nullptr) return MRFROMLONG(FALSE);
  const std::string& text = mle.text();
  if (msg == WM_SETWINDOWPARAMS) {
    if ((params->fsStatus & WPM_TEXT) == 0) return MRFROMLONG(FALSE);
    std::string_view bytes;
    // A null pszText leaves bytes empty and so clears the text. strnlen stops at cchText, so the
    // caller's text needs no terminating zero within that length.
    if (params->pszText != nullptr)
      bytes = std::string_view(params->pszText, strnlen(params->pszText, params->cchText));
    mle.editor().setWholeText(bytes);
    mle.changed(kChangeContents | kChangeText);
    return MRFROMLONG(TRUE);
  }
  if ((params->fsStatus & WPM_TEXT) != 0) {
    if (params->pszText == nullptr || params->cchText == 0) return MRFROMLONG(FALSE);
    // cchText counts the room for the zero: with 10 bytes of text and cchText 5, 4 bytes and the
    // zero are written, and cchText becomes 4.
    size_t n = std::min<size_t>(text.size(), params->cchText - 1);
    std::memcpy(params->pszText, text.data(), n);
    params->pszText[n] = '\0';
    params->cchText = static_cast<ULONG>(n);
  } else if ((params->fsStatus & WPM_CCHTEXT) != 0) {
    // The length without the terminating zero, given when the text itself is not asked for; a
    // buffer for the whole text needs one byte more.
    params->cchText = static_cast<ULONG>(text.size());
  }
  return MRFROMLONG(TRUE);
}

// Draws nothing itself. The begin and end pair validates the update region, without which WM_PAINT
// would keep coming back.
MRESULT Paint(HWND hwnd, Mle& mle) {
  HPS ps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  mle.painted();
  return MRFROMLONG(WinEndPaint(ps));
}

}  // namespace

// WM_CREATE is handled before the lookup because it is what creates the Mle. The cases unpack mp1
// and mp2 and hand over to the editor, the Mle or a command. A case that alters the selection
// through the editor must call changed itself, whereas the commands and setters such as setFont
// already do so. Unhandled messages go to WinDefWindowProc.
static MRESULT MleWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, mp2);
  Mle* mle = MleOf(hwnd);
  if (mle == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  MleEditor& editor = mle->editor();
  switch (msg) {
    case MLM_FORMAT:
      return MRFROMLONG(mle->setFormat(LONGFROMMP(mp1)));
    case MLM_SETTEXTLIMIT: {
      LONG limit = static_cast<LONG>(LONGFROMMP(mp1));
      // A negative limit such as -1 becomes 0x7FFFFFFF, the largest value a signed 32-bit position
      // can take.
      return MRFROMLONG(editor.setLimit(limit < 0 ? 0x7FFFFFFFu : static_cast<ULONG>(limit)));
    }
    case MLM_QUERYTEXTLIMIT:
      return MRFROMLONG(editor.text().limit());
    case MLM_QUERYTEXTLENGTH:
      return MRFROMLONG(static_cast<ULONG>(editor.text().length()));
    case MLM_SETIMPORTEXPORT:
      mle->setImportExport(PVOIDFROMMP(mp1), LONGFROMMP(mp2));
      // A null pointer takes the buffer away: the result is FALSE, and imports and exports give 0
      // until another is set.
      return MRFROMLONG(PVOIDFROMMP(mp1) != nullptr);
    case MLM_EXPORT:
      return MRFROMLONG(mle->exportText(static_cast<PIPT>(PVOIDFROMMP(mp1)),
                                        static_cast<PULONG>(PVOIDFROMMP(mp2))));
    case MLM_IMPORT:
      return MRFROMLONG(mle->importText(static_cast<PIPT>(PVOIDFROMMP(mp1)), LONGFROMMP(mp2)));
    case MLM_QUERYCHANGED:
      return MRFROMLONG(editor.changed());
    case MLM_SETCHANGED:
      return MRFROMLONG(editor.setChanged(LONGFROMMP(mp1) != 0));
    case MLM_SETREADONLY: {
      bool was = mle->readOnly();
      mle->setReadOnly(LONGFROMMP(mp1) != 0);
      // The driver hears of a real switch only. The result is the previous state, so a caller can
      // put it back later.
      if (was != mle->readOnly()) mle->changed(kChangeStyle);
      return MRFROMLONG(was);
    }
    case MLM_QUERYREADONLY:
      return MRFROMLONG(mle->readOnly());
    case MLM_SETSEL:
      // A selection set by the program neither takes the focus nor becomes the primary selection,
      // unlike MLM_INPUTSELECT below.
      editor.select(static_cast<IPT>(LONGFROMMP(mp1)), static_cast<IPT>(LONGFROMMP(mp2)));
      mle->changed(kChangeContents);
      return MRFROMLONG(TRUE);
    case MLM_QUERYSEL:
      return MRFROMLONG(QuerySel(editor.text(), LONGFROMMP(mp1)));
    case MLM_CUT:
      return MRFROMLONG(MleCut(*mle));
    case MLM_COPY:
      return MRFROMLONG(MleCopy(*mle));
    case MLM_PASTE:
      return MRFROMLONG(MlePaste(*mle));
    case MLM_CLEAR:
      return MRFROMLONG(MleClear(*mle));
    case MLM_QUERYUNDO:
      return MRFROMLONG(editor.queryUndo());
    case MLM_UNDO:
      return MRFROMLONG(MleUndo(*mle));
    case MLM_RESETUNDO:
      editor.resetUndo();
      return MRFROMLONG(TRUE);
    case MLM_SETTEXTCOLOR:
      return SetColor(*mle, true, static_cast<LONG>(LONGFROMMP(mp1)));
    case MLM_SETBACKCOLOR:
      return SetColor(*mle, false, static_cast<LONG>(LONGFROMMP(mp1)));
    case MLM_QUERYTEXTCOLOR:
      return MRFROMLONG(static_cast<ULONG>(editor.textColor()));
    case MLM_QUERYBACKCOLOR:
      return MRFROMLONG(static_cast<ULONG>(editor.backColor()));
    case MLM_SETFONT: {
      auto* font = static_cast<const FATTRS*>(PVOIDFROMMP(mp1));
      if (font == nullptr) return MRFROMLONG(FALSE);
      mle->setFont(*font);
      return MRFROMLONG(TRUE);
    }
    // Before the first MLM_SETFONT this copies out a zeroed FATTRS; hasFont() tells whether a font
    // was set.
    case MLM_QUERYFONT: {
      auto* font = static_cast<FATTRS*>(PVOIDFROMMP(mp1));
      if (font == nullptr) return MRFROMLONG(FALSE);
      *font = mle->font();
      return MRFROMLONG(TRUE);
    }
    case MLM_DISABLEREFRESH:
      mle->setRefresh(false);
      return MRFROMLONG(TRUE);
    case MLM_ENABLEREFRESH:
      mle->setRefresh(true);
      // Done here and not in setRefresh, which returns early when refresh is already on; the
      // window is invalidated in that case too.
      WinInvalidateRect(hwnd, nullptr, TRUE);
      return MRFROMLONG(TRUE);
    case MLM_INPUTTEXT: {
      auto* bytes = static_cast<const char*>(PVOIDFROMMP(mp1));
      if (bytes == nullptr) return MRFROMLONG(0);
      return MRFROMLONG(MleType(*mle, std::string_view(bytes, LONGFROMMP(mp2))));
    }
    case MLM_INPUTREFUSED:
      // A typed key gets the alarm alone: a message box at every key would stand in the way of
      // the typing it reports.
      WinAlarm(HWND_DESKTOP, WA_WARNING);
      return MRFROMLONG(0);
    case MLM_INPUTSELECT:
      TakeFocus(hwnd);
      editor.select(static_cast<IPT>(LONGFROMMP(mp1)), static_cast<IPT>(LONGFROMMP(mp2)));
      mle->changed(kChangeContents);
      // Comes after the select, because it offers whatever the editor has selected at that moment.
      MleOfferSelection(*mle);
      return MRFROMLONG(TRUE);
    case MLM_INPUTMIDDLECLICK:
      TakeFocus(hwnd);
      return MRFROMLONG(MlePasteSelectionAt(*mle, static_cast<IPT>(LONGFROMMP(mp1))));
    case WM_CHAR:
      // The low half of mp1 holds the flags; mp2 holds the character in its low half and the
      // virtual key in its high half, as PressMleKey packs them.
      if (HandleMleKey(*mle, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)))
        return MRFROMLONG(TRUE);
      // Keys the field has no use for (Esc, function keys, Alt+Page Down) belong to the notebook
      // it is a page of, or to its owner, so that a dialog still answers them.
      return PassKeyOn(hwnd, mp1, mp2);
    case WM_PAINT:
      return Paint(hwnd, *mle);
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS:
      return WindowParams(*mle, msg, static_cast<PWNDPARAMS>(PVOIDFROMMP(mp1)));
    case WM_DESTROY:
      // Drops what is kept for this window's font, then leaves the switch so that the default
      // procedure still sees WM_DESTROY.
      ForgetWindowFont(hwnd);
      break;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Has to run before the first WC_MLE window is created, since creating a window needs its class to
// be registered.
void RegisterMleClass() {
  RegisterPublicClass(WC_MLE, MleWindowProc, 0, 0);
}

}  // namespace pm
