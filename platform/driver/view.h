#pragma once
// What a driver may read of the core: a window's basics and the state of each control, read-only.
// UI thread only, between window procedures. Every mirror reads through here; it changes the
// core only by the actions of platform/driver/actions.h. The control readers answer nullptr for a
// window of another class.

#include <string>

#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/controls/entryfield.h"
#include "platform/pm/dialog/messagebox.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/menu/popupmenu.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/stddlg/filedialog.h"
#include "platform/pm/stddlg/fontdialog.h"

namespace pm::view {

std::string ClassNameOf(HWND hwnd);
HWND ParentOf(HWND hwnd);
HWND OwnerOf(HWND hwnd);
// The sibling after the window (in a dialog, the next item of its template); NULLHANDLE if none.
HWND NextSiblingOf(HWND hwnd);
ULONG StyleOf(HWND hwnd);
USHORT IdOf(HWND hwnd);
bool IsFrame(HWND hwnd);
// The smallest size the core gives the window ({0, 0}: none); a frame's keeps its client usable.
POINTL MinimumSizeOf(HWND hwnd);
// The window text as code page 437 bytes.
std::string TextBytesOf(HWND hwnd);
// The frame that stands for the program (the one a close from outside goes to); NULLHANDLE when
// there is none. Dialogs owned by the desktop belong to it.
HWND MainFrame();
// True while the dialog runs modally (a dialog, a message box, a file or font dialog).
bool IsModalDialog(HWND dialog);

const Button* ButtonOf(HWND hwnd);
const ComboBox* ComboBoxOf(HWND hwnd);
const EntryField* EntryFieldOf(HWND hwnd);
const Mle* MleOf(HWND hwnd);
const Notebook* NotebookOf(HWND hwnd);
// Where the notebook's tabs, page and page buttons are at a size of cx by cy pels.
NotebookParts NotebookPartsOf(HWND notebook, LONG cx, LONG cy);
const MessageBox* MessageBoxOf(HWND hwnd);
const FileDialog* FileDialogOf(HWND hwnd);
const FontDialog* FontDialogOf(HWND hwnd);
// Whether a file is of the type a file dialog lists (its .TYPE extended attribute).
bool FileHasType(const std::string& path, const std::string& type);
const HelpWindow* HelpWindowOf(HWND hwnd);
// The item of the menu a typed mnemonic reaches (the first of those sharing it); MIT_NONE for none.
USHORT MenuMnemonicItemOf(HWND menu, char key);
// The pop-up menu's owner and position while WinPopupMenu shows it.
PopupMenuInfo PopupMenuOf(HWND menu);

}  // namespace pm::view
