/*
 * Decides which WindowMirror subclass, if any, stands for a core window, by testing its class name
 * and parent in a fixed order. Dialog classes and frames are settled first, because their mirrors
 * are built without a parent widget. Every class after them needs the child host of the parent's
 * mirror, so the parent must have been mirrored already. MirrorHost::make() is the caller and
 * simply keeps no entry when the answer is nullptr.
 */
#include "platform/qt/mirrorfactory.h"

#include "platform/qt/buttonmirror.h"
#include "platform/qt/comboboxmirror.h"
#include "platform/qt/coreview.h"
#include "platform/qt/entryfieldmirror.h"
#include "platform/qt/filedialogmirror.h"
#include "platform/qt/fontdialogmirror.h"
#include "platform/qt/framemirror.h"
#include "platform/qt/helpwindowmirror.h"
#include "platform/qt/menubarmirror.h"
#include "platform/qt/messageboxmirror.h"
#include "platform/qt/mirrorhost.h"
#include "platform/qt/mlemirror.h"
#include "platform/qt/notebookmirror.h"
#include "platform/qt/plainmirror.h"
#include "platform/qt/staticmirror.h"

namespace pm::qt {

std::unique_ptr<WindowMirror> MakeMirror(HWND hwnd, MirrorHost& host) {
  std::string cls = view::ClassNameOf(hwnd);
  HWND parent = view::ParentOf(hwnd);
  if (cls.empty() || parent == HWND_OBJECT) return nullptr;
  if (cls == WC_MSGBOX) return std::make_unique<MessageBoxMirror>(hwnd, host);
  if (cls == WC_FILEDLG) return std::make_unique<FileDialogMirror>(hwnd, host);
  if (cls == WC_FONTDLG) return std::make_unique<FontDialogMirror>(hwnd, host);
  if (cls == WC_HELPWINDOW) return std::make_unique<HelpWindowMirror>(hwnd, host);
  if (cls == WC_FRAME) {
    if (parent != HWND_DESKTOP) return nullptr;
    return std::make_unique<FrameMirror>(hwnd, host);
  }
  // From here on the mirror is a child widget. A null host means the parent has no mirror or its
  // mirror takes no children, as with MessageBoxMirror and MleMirror.
  if (parent == HWND_DESKTOP || parent == NULLHANDLE) return nullptr;
  QWidget* into = host.hostFor(parent);
  if (into == nullptr) return nullptr;
  if (cls == WC_MENU)
    return view::IdOf(hwnd) == FID_MENU ? std::make_unique<MenuBarMirror>(hwnd, host, into)
                                        : nullptr;
  if (cls == WC_TITLEBAR || cls == WC_SCROLLBAR) return nullptr;
  if (cls == WC_MLE) return std::make_unique<MleMirror>(hwnd, host, into);
  if (cls == WC_NOTEBOOK) return std::make_unique<NotebookMirror>(hwnd, host, into);
  if (cls == WC_STATIC) return std::make_unique<StaticMirror>(hwnd, host, into);
  if (cls == WC_ENTRYFIELD) return std::make_unique<EntryFieldMirror>(hwnd, host, into);
  if (cls == WC_BUTTON) return std::make_unique<ButtonMirror>(hwnd, host, into);
  if (cls == WC_COMBOBOX) return std::make_unique<ComboBoxMirror>(hwnd, host, into);
  // The ids are tested after the named classes, so a WC_STATIC window with one of these ids would
  // still get its StaticMirror. Any class not named above ends as a PlainMirror.
  if (view::IdOf(hwnd) == FID_SYSMENU || view::IdOf(hwnd) == FID_MINMAX) return nullptr;
  return std::make_unique<PlainMirror>(hwnd, host, into);
}

}  // namespace pm::qt
