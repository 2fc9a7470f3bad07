/*
 * Turns each user action into a closure and hands it to PostInput, which queues it for the UI
 * thread. Handles and numbers are captured by value and strings are moved in, so the closure needs
 * nothing of the caller's when it runs. Keys, frames and most menu actions go to pm::input,
 * controls and dialogs to their own input functions, and the help window is driven by messages or,
 * for back and forward, by direct calls.
 */
#include "platform/driver/actions.h"

#include "platform/driver/input.h"
#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/controls/entryfield.h"
#include "platform/pm/dialog/messagebox.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/help/request.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/notebook/input.h"
#include "platform/pm/pmhelp.h"
#include "platform/pm/stddlg/filedialog.h"

namespace pm::post {

namespace {

// Entry field positions arrive signed but the control takes std::size_t: -1 becomes 0 and 5 stays
// 5. Without the test, -1 would turn into the largest std::size_t value. The upper end is not
// checked here.
std::size_t TextPosition(LONG at) {
  return at > 0 ? static_cast<std::size_t>(at) : 0;
}

}  // namespace

void Key(USHORT flags, USHORT character, USHORT virtualKey, UCHAR scanCode) {
  // input::Key takes the virtual key before the character, the reverse of this function; both are
  // USHORT, so a mix-up would still compile.
  PostInput([=] { input::Key(flags, virtualKey, character, scanCode); });
}

void Typed(std::string bytes) {
  PostInput([bytes = std::move(bytes)] { input::Type(bytes); });
}

void Refused() {
  PostInput([] { WinAlarm(HWND_DESKTOP, WA_WARNING); });
}

void Close(HWND frame) {
  PostInput([=] { input::CloseButton(frame); });
}

void Place(HWND frame, LONG x, LONG y, LONG cx, LONG cy) {
  PostInput([=] { input::Place(frame, x, y, cx, cy); });
}

void SetFrameState(HWND frame, ULONG state) {
  // The state is compared whole, not bit by bit: SWP_MAXIMIZE gives SC_MAXIMIZE, while
  // SWP_MAXIMIZE | SWP_ACTIVATE would give SC_RESTORE, as every other value does. Callers pass
  // exactly one flag.
  USHORT command = state == SWP_MINIMIZE   ? SC_MINIMIZE
                   : state == SWP_MAXIMIZE ? SC_MAXIMIZE
                                           : SC_RESTORE;
  PostInput([=] { input::SysCommand(frame, command); });
}

void Activate(HWND frame) {
  PostInput([=] { input::Activate(frame); });
}

void Focus(HWND hwnd) {
  PostInput([=] { input::Focus(hwnd); });
}

void RightButton(HWND hwnd, LONG x, LONG y) {
  PostInput([=] { input::ButtonDown(hwnd, 2, x, y); });
}

void MenuOpening(HWND submenu) {
  PostInput([=] { input::OpenSubmenu(submenu); });
}

void MenuItemChosen(HWND menu, USHORT id) {
  PostInput([=] { input::ChooseMenuItem(menu, id); });
}

void MenuDismissed(HWND menu) {
  PostInput([=] { input::DismissPopup(menu); });
}

void MenuItemHelp(HWND menu, USHORT id) {
  PostInput([=] { RequestMenuItemHelp(menu, id); });
}

void MenuBarEntered(HWND menu) {
  PostInput([=] { input::EnterMenuBar(menu); });
}

void MenuBarLeft(HWND menu) {
  PostInput([=] { input::LeaveMenuBar(menu); });
}

void ButtonPressed(HWND button) {
  PostInput([=] { PressButton(button); });
}

void ComboSelected(HWND combo, LONG index) {
  PostInput([=] { ChooseComboBoxItem(combo, index); });
}

void NotebookClick(HWND notebook, LONG x, LONG y) {
  PostInput([=] { ClickNotebook(notebook, x, y); });
}

void MleTyped(HWND mle, std::string bytes) {
  PostInput([mle, bytes = std::move(bytes)] { TypeMleText(mle, bytes); });
}

void MleRefused(HWND mle) {
  PostInput([=] { RefuseMleText(mle); });
}

void MleSelected(HWND mle, IPT anchor, IPT cursor) {
  PostInput([=] { SelectMleText(mle, anchor, cursor); });
}

void MleMiddleClick(HWND mle, IPT at) {
  PostInput([=] { MiddleClickMle(mle, at); });
}

void EntryFieldSelected(HWND field, LONG anchor, LONG cursor) {
  // Each end is clamped by itself and their order is kept: anchor 6 and cursor -1 become 6 and 0,
  // still a backward selection.
  PostInput([=] { SelectEntryFieldText(field, TextPosition(anchor), TextPosition(cursor)); });
}

void EntryFieldMiddleClick(HWND field, LONG at) {
  PostInput([=] { MiddleClickEntryField(field, TextPosition(at)); });
}

void MessageBoxButton(HWND box, ULONG id) {
  PostInput([=] { PressMessageBoxButton(box, id); });
}

void FileChosen(HWND dialog, std::string fullFile) {
  PostInput([dialog, fullFile = std::move(fullFile)] { ChooseFile(dialog, fullFile); });
}

void FileDialogCancelled(HWND dialog) {
  PostInput([=] { CancelFileDialog(dialog); });
}

void FileDialogHelp(HWND dialog) {
  PostInput([=] { PressFileDialogHelp(dialog); });
}

void FontChosen(HWND dialog, const FontChoice& choice) {
  // Although choice is a reference, [=] copies the FontChoice itself, so the caller's object may
  // be gone when the action runs.
  PostInput([=] { ChooseFont(dialog, choice); });
}

void FontDialogCancelled(HWND dialog) {
  PostInput([=] { CancelFontDialog(dialog); });
}

void FontDialogHelp(HWND dialog) {
  PostInput([=] { PressFontDialogHelp(dialog); });
}

void HelpLink(HWND help, USHORT panel) {
  // HM_RESOURCEID tells the help window that the first parameter is a panel's number and not a
  // pointer to its name.
  PostInput(
      [=] { WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(panel), MPFROMSHORT(HM_RESOURCEID)); });
}

void HelpContents(HWND help) {
  PostInput([=] { WinSendMsg(help, HM_HELP_CONTENTS, MPVOID, MPVOID); });
}

void HelpIndex(HWND help) {
  PostInput([=] { WinSendMsg(help, HM_HELP_INDEX, MPVOID, MPVOID); });
}

void HelpBack(HWND help) {
  PostInput([=] { HelpGoBack(help); });
}

void HelpForward(HWND help) {
  PostInput([=] { HelpGoForward(help); });
}

void HelpClose(HWND help) {
  PostInput([=] { WinSendMsg(help, HM_DISMISS_WINDOW, MPVOID, MPVOID); });
}

}  // namespace pm::post
