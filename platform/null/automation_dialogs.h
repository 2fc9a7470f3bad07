#pragma once
// Scripting dialogs, message boxes, the file and font dialogs and the clipboard as the user
// would, for scenario tests on the null driver (see automation.h). Each action runs as input on
// the UI thread and returns once the program has settled; the Wait* calls wait until the
// program shows what they wait for, AutomationError after the time-out.
//
// On the null driver a dialog unit is 2 pels across and 2 pels up (an 8 x 16 dialog font cell),
// and a template dialog's lower-left corner lies at its template position from its owner's.

#include <optional>
#include <string>
#include <vector>

#include "platform/pm/pmstddlg.h"

namespace pm::automation {

// A dialog made from a template, by its template id: the visible one when there is one.
HWND WaitForDialog(ULONG id);

// The pointer's press of a dialog's push button or check box.
void PressDialogButton(HWND dialog, ULONG id);
// Clicks into an entry field (its text stays as it is) and types at the end of its text.
void TypeIntoField(HWND dialog, ULONG id, const std::string& text);
// Replaces an entry field's whole text as the user does: select all, type.
void ReplaceFieldText(HWND dialog, ULONG id, const std::string& text);
// Chooses the combination box's item with this text; false when it has none.
bool ChooseComboItem(HWND dialog, ULONG id, const std::string& text);
// Keys pressed while the dialog has the focus (it is given the focus first when it has not).
void PressDialogKey(HWND dialog, USHORT vk, USHORT modifiers = 0);
void PressDialogChar(HWND dialog, char c, USHORT modifiers = 0);

// Reading a dialog's controls.
std::string DialogItemText(HWND dialog, ULONG id);
bool IsChecked(HWND dialog, ULONG id);
std::vector<std::string> ComboItems(HWND dialog, ULONG id);

struct MessageBoxInfo {
  HWND hwnd = NULLHANDLE;
  HWND owner = NULLHANDLE;
  ULONG id = 0;
  std::string caption;
  std::string text;
  ULONG style = 0;
  std::vector<ULONG> buttons;  // MBID_* in order
  ULONG defaultButton = 0;     // MBID_* that Enter gives
};

// The message box shown now, if any.
std::optional<MessageBoxInfo> ShownMessageBox();
MessageBoxInfo WaitForMessageBox();
// Presses one of the shown message box's buttons; AutomationError when it has no such button.
void AnswerMessageBox(ULONG mbid);

struct FileDialogInfo {
  HWND hwnd = NULLHANDLE;
  HWND owner = NULLHANDLE;
  ULONG id = 0;
  std::string title;
  std::string okButton;
  std::string initialFile;
  std::string typeFilter;
  bool helpButton = false;
  bool saveAs = false;
};

std::optional<FileDialogInfo> ShownFileDialog();
FileDialogInfo WaitForFileDialog();
void FileDialogOk(const std::string& fullFile);
void FileDialogCancel();
void FileDialogHelp();

struct FontDialogInfo {
  HWND hwnd = NULLHANDLE;
  HWND owner = NULLHANDLE;
  ULONG id = 0;
  std::string title;
  std::string family;
  FIXED pointSize = 0;
  FATTRS attrs{};
  ULONG flags = 0;
};

std::optional<FontDialogInfo> ShownFontDialog();
FontDialogInfo WaitForFontDialog();
void FontDialogOk(const FATTRS& attrs, FIXED pointSize, const std::string& family = {});
void FontDialogCancel();
void FontDialogHelp();

// The clipboard as another program sees it: its text (nullopt: no text), and whether it can be
// opened at all.
void SetClipboard(const std::optional<std::string>& text);
std::optional<std::string> Clipboard();
void RefuseClipboard(bool refuse);

}  // namespace pm::automation
