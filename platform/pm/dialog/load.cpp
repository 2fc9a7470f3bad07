// Dialogs made from the templates of a resource set: a frame window with the template's frame
// flags, title and presentation parameters, and one control per template item, in the
// template's order. Sizes are converted from dialog units; the frame's lower-left corner lies
// at the template's x and y from its owner's lower-left corner.

#include "platform/pm/dialog/navigation.h"
#include "platform/pm/dialog/run.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/dialog/units.h"
#include "platform/pm/window/presparamblock.h"

namespace {

// The first entry with the id wins. The pointer leads into the resource set itself and is kept in
// the dialog's state, so the set has to outlive the dialog.
const DlgTemplateDef* FindTemplate(HMODULE resource, ULONG id) {
  const ResourceSet* set = WinQueryResources(resource);
  if (set == nullptr || set->dialogs == nullptr) return nullptr;
  for (std::size_t i = 0; i < set->dialogCount; ++i) {
    if (set->dialogs[i].id == id) return &set->dialogs[i];
  }
  return nullptr;
}

// A window's lower-left corner in desktop coordinates.
POINTL OriginOnDesktop(HWND hwnd) {
  // Adds up the positions of the window and its parents below the desktop. A null, dead or desktop
  // handle adds nothing, so a dialog without an owner is placed from the desktop's own corner.
  POINTL origin{0, 0};
  for (HWND w = hwnd; w != NULLHANDLE && w != HWND_DESKTOP && WinIsWindow(NULLHANDLE, w);
       w = WinQueryWindow(w, QW_PARENT)) {
    SWP swp{};
    WinQueryWindowPos(w, &swp);
    origin.x += swp.x;
    origin.y += swp.y;
  }
  return origin;
}

bool CreateItems(HWND dialog, const DlgTemplateDef& dialogTemplate) {
  for (std::size_t i = 0; i < dialogTemplate.itemCount; ++i) {
    const DlgItemDef& item = dialogTemplate.items[i];
    pm::PresParamBlock presParams(item.presParams, item.presParamCount);
    // HWND_BOTTOM puts each control beneath the ones before it, so walking the children from top
    // to bottom gives the template's order, which Tab and mnemonics follow.
    const HWND control = WinCreateWindow(
        dialog, item.className, item.text, item.style, pm::DialogUnitsToPelsX(item.x),
        pm::DialogUnitsToPelsY(item.y), pm::DialogUnitsToPelsX(item.cx),
        pm::DialogUnitsToPelsY(item.cy), dialog, HWND_BOTTOM, item.id, nullptr, presParams.data());
    // Looked up anew for each control, because code run by the creation may have destroyed the
    // dialog and its state with it.
    pm::DialogState* state = pm::DialogTable::Instance().find(dialog);
    if (control == NULLHANDLE || state == nullptr) return false;
    state->items.emplace_back(control, &item);
  }
  return true;
}

HWND CreateDialog(HWND parent, HWND owner, PFNWP proc, const DlgTemplateDef& dialogTemplate,
                  PVOID createParams) {
  if (parent == NULLHANDLE) parent = HWND_DESKTOP;
  const POINTL ownerOrigin = OriginOnDesktop(owner);
  const POINTL parentOrigin = OriginOnDesktop(parent);
  FRAMECDATA frameData{sizeof(FRAMECDATA), dialogTemplate.frameFlags, 0, 0};
  pm::PresParamBlock presParams(dialogTemplate.presParams, dialogTemplate.presParamCount);
  // WS_VISIBLE is held back until the controls exist and WM_INITDLG has run. The position is
  // relative to the parent: with the owner at 100, the parent at 40 and x = 10 at 2 pels a unit,
  // it is 100 - 40 + 20 = 80.
  const HWND dialog = WinCreateWindow(
      parent, WC_FRAME, dialogTemplate.title, dialogTemplate.style & ~WS_VISIBLE,
      ownerOrigin.x - parentOrigin.x + pm::DialogUnitsToPelsX(dialogTemplate.x),
      ownerOrigin.y - parentOrigin.y + pm::DialogUnitsToPelsY(dialogTemplate.y),
      pm::DialogUnitsToPelsX(dialogTemplate.cx), pm::DialogUnitsToPelsY(dialogTemplate.cy), owner,
      HWND_TOP, dialogTemplate.id, &frameData, presParams.data());
  if (dialog == NULLHANDLE) return NULLHANDLE;

  // The state must exist before the subclassing, since DialogWindowProc treats a window without
  // one as no dialog. The frame's former procedure becomes defaultProc.
  pm::DialogState* state = pm::DialogTable::Instance().add(dialog);
  state->dialogProc = proc;
  state->dialogTemplate = &dialogTemplate;
  state->defaultProc = WinSubclassWindow(dialog, pm::DialogWindowProc);
  if (!CreateItems(dialog, dialogTemplate)) {
    WinDestroyWindow(dialog);
    return NULLHANDLE;
  }

  const HWND first = pm::FirstTabItem(dialog);
  // A nonzero answer means that the procedure has set the focus itself; otherwise the first tab
  // stop is remembered for ShowDialog.
  const MRESULT focusSet = WinSendMsg(dialog, WM_INITDLG, MPFROMHWND(first), createParams);
  state = pm::DialogTable::Instance().find(dialog);
  if (state == nullptr) return NULLHANDLE;  // the procedure destroyed its dialog
  if (!focusSet) state->firstFocus = first;
  // A dialog dismissed during WM_INITDLG stays hidden, and RunDialog then returns its result
  // without showing it.
  if ((dialogTemplate.style & WS_VISIBLE) && !state->dismissed) pm::ShowDialog(dialog);
  return dialog;
}

}  // namespace

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE resource, ULONG id,
                PVOID createParams) {
  const DlgTemplateDef* dialogTemplate = FindTemplate(resource, id);
  if (dialogTemplate == nullptr) return NULLHANDLE;
  return CreateDialog(parent, owner, proc, *dialogTemplate, createParams);
}

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE resource, ULONG id,
                PVOID createParams) {
  const HWND dialog = WinLoadDlg(parent, owner, proc, resource, id, createParams);
  if (dialog == NULLHANDLE) return DID_ERROR;
  const ULONG result = WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  return result;
}
