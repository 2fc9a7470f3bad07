/*
 * Finds dialogs and their controls by id or window class, then acts on them or reads them on the
 * UI thread. Actions go through Act or Ask, which run a lambda there as input, while reads of
 * controls and dialog state go through Read, which first checks that the window still exists. The
 * message box, file dialog and font dialog share one pattern: Shown picks a window, a Shown...
 * function copies its state into an optional, and a WaitFor... function repeats that until the
 * optional is filled. The clipboard calls bypass the UI thread and go straight to the shared
 * ClipboardStore.
 */
#include "platform/null/automation_dialogs.h"

#include "platform/null/automation.h"
#include "platform/null/windowfinder.h"
#include "platform/pm/clipboard/clipboardstore.h"
#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/dialog/messagebox.h"
#include "platform/pm/dialog/navigation.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/stddlg/filedialog.h"
#include "platform/pm/stddlg/fontdialog.h"

namespace pm::automation {

namespace {

// Looks the control up on the calling thread, so a wrong id fails in the script, with the id in
// the message, before input is sent to a null window.
HWND Item(HWND dialog, ULONG id) {
  const HWND item = WinWindowFromID(dialog, id);
  if (item == NULLHANDLE) throw AutomationError("the dialog has no control " + std::to_string(id));
  return item;
}

// The newest visible window of a class, NULLHANDLE for none.
HWND Shown(PCSZ className) {
  WindowQuery query;
  query.className = className;
  query.visibleOnly = true;
  const std::vector<HWND> windows = FindWindows(query);
  // FindWindows returns creation order, so the last entry is the newest: when one message box has
  // opened over another, the later one is taken.
  return windows.empty() ? NULLHANDLE : windows.back();
}

HWND WaitForShown(PCSZ className, const std::string& what) {
  HWND hwnd = NULLHANDLE;
  // The predicate stores the handle it found, so the window that ended the wait is the one
  // returned; a second search might give a different answer.
  WaitFor([&] { return (hwnd = Shown(className)) != NULLHANDLE; }, what);
  return hwnd;
}

// Runs on the UI thread: gives the dialog the focus unless one of its controls has it.
void FocusDialog(HWND dialog) {
  // A control that already has the focus keeps it, so a key goes to the field that an earlier call
  // chose.
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (focus != dialog && DialogItemOf(dialog, focus) == NULLHANDLE) input::Focus(dialog);
}

// Reads on the UI thread what read() returns about a window; nullopt when it has gone.
template <class Reader>
auto Read(HWND hwnd, Reader read) -> decltype(read()) {
  // The window can go between the caller's search and this turn on the UI thread. The result then
  // stays default-constructed, which a caller can tell from a real answer when read() returns an
  // optional.
  decltype(read()) info;
  Act([&] {
    if (WinIsWindow(NULLHANDLE, hwnd)) info = read();
  });
  return info;
}

// Wraps the answer in an optional so that an empty one means the window has gone: an unticked box
// arrives as optional(false), not as nullopt. A reader that itself returns an optional would not
// be wrapped a second time, so such readers use Read directly.
template <class Reader>
auto AskAbout(HWND hwnd, const std::string& what, Reader read) {
  auto info = Read(hwnd, [&] { return std::optional(read()); });
  if (!info) throw AutomationError(what + " went away");
  return *info;
}

}  // namespace

HWND WaitForDialog(ULONG id) {
  HWND dialog = NULLHANDLE;
  WaitFor(
      [&] {
        WindowQuery query;
        query.className = WC_FRAME;
        query.id = id;
        query.visibleOnly = true;
        for (HWND hwnd : FindWindows(query)) {
          // An ordinary frame window can carry the same id, so a frame counts only if it has a
          // dialog template. The loop runs on after a match, which makes the newest of several
          // dialogs win.
          if (DialogTemplateOf(hwnd) != nullptr) dialog = hwnd;
        }
        return dialog != NULLHANDLE;
      },
      "dialog " + std::to_string(id));
  return dialog;
}

void PressDialogButton(HWND dialog, ULONG id) {
  const HWND button = Item(dialog, id);
  Act([button] { PressButton(button); });
}

void TypeIntoField(HWND dialog, ULONG id, const std::string& text) {
  const HWND field = Item(dialog, id);
  Act([field, text] {
    input::Focus(field);
    // Both ends past the text give an empty selection at its end. Without this, text left selected
    // in the field would be replaced by the first character typed.
    WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(0xFFFF, 0xFFFF), nullptr);
    input::Type(text);
  });
}

void ReplaceFieldText(HWND dialog, ULONG id, const std::string& text) {
  const HWND field = Item(dialog, id);
  Act([field, text] {
    input::Focus(field);
    // From 0 to 0xFFFF covers the whole text, so the first character typed replaces all of it.
    WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), nullptr);
    // Typing an empty string would leave the old text standing, so the selection is deleted with a
    // key press instead.
    if (text.empty()) {
      input::Key(KC_VIRTUALKEY, VK_DELETE, 0);
    } else {
      input::Type(text);
    }
  });
}

// The match is exact, case included, and the first of several equal items is chosen. A control
// that is no combination box also gives false, but a missing id throws. Search and choice share
// one call on the UI thread, because the list could change between two.
bool ChooseComboItem(HWND dialog, ULONG id, const std::string& text) {
  const HWND box = Item(dialog, id);
  return Ask<bool>([&] {
    const ComboBox* combo = ComboBoxOf(box);
    if (combo == nullptr) return false;
    const std::vector<std::string>& items = combo->list().items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] != text) continue;
      input::Focus(box);
      ChooseComboBoxItem(box, static_cast<LONG>(i));
      return true;
    }
    return false;
  });
}

void PressDialogKey(HWND dialog, USHORT vk, USHORT modifiers) {
  Act([=] {
    FocusDialog(dialog);
    // KC_VIRTUALKEY is added here, so callers pass just the modifiers.
    input::Key(static_cast<USHORT>(KC_VIRTUALKEY | modifiers), vk, 0);
  });
}

void PressDialogChar(HWND dialog, char c, USHORT modifiers) {
  Act([=] {
    FocusDialog(dialog);
    // The cast to UCHAR stops sign extension where char is signed: '\x84' is sent as 0x84, not as
    // 0xFF84.
    input::Key(static_cast<USHORT>(KC_CHAR | modifiers), 0, static_cast<UCHAR>(c));
  });
}

std::string DialogItemText(HWND dialog, ULONG id) {
  const HWND item = Item(dialog, id);
  return AskAbout(item, "the control", [item] { return QueryText(item); });
}

bool IsChecked(HWND dialog, ULONG id) {
  const HWND item = Item(dialog, id);
  // Any non-zero answer counts as checked, so the indeterminate state of a three-state box does
  // too.
  return AskAbout(item, "the check box",
                  [item] { return WinSendMsg(item, BM_QUERYCHECK, nullptr, nullptr) != nullptr; });
}

std::vector<std::string> ComboItems(HWND dialog, ULONG id) {
  const HWND item = Item(dialog, id);
  return AskAbout(item, "the combination box", [item] {
    const ComboBox* box = ComboBoxOf(item);
    // A control that is no combination box reads like one with an empty list.
    return box ? box->list().items() : std::vector<std::string>();
  });
}

std::optional<MessageBoxInfo> ShownMessageBox() {
  const HWND hwnd = Shown(WC_MSGBOX);
  if (hwnd == NULLHANDLE) return std::nullopt;
  // If the box is answered between the search and this read, the result is empty, the same as when
  // no box was found.
  return Read(hwnd, [hwnd] {
    std::optional<MessageBoxInfo> info;
    if (const MessageBox* box = MessageBoxOf(hwnd)) {
      info.emplace();
      info->hwnd = hwnd;
      info->owner = WinQueryWindow(hwnd, QW_OWNER);
      info->id = WinQueryWindowUShort(hwnd, QWS_ID);
      info->caption = box->caption();
      info->text = box->text();
      info->style = box->style();
      for (const MessageBoxButton& button : box->layout().buttons) {
        info->buttons.push_back(button.id);
      }
      // The layout holds the default button as an index, which is turned into an id here: with the
      // buttons MBID_YES and MBID_NO, index 1 gives MBID_NO.
      info->defaultButton = box->layout().buttons[box->layout().defaultButton].id;
    }
    return info;
  });
}

MessageBoxInfo WaitForMessageBox() {
  std::optional<MessageBoxInfo> info;
  // The predicate fills info itself, and a time-out leaves by exception, so info holds a value
  // once the wait returns.
  WaitFor([&] { return (info = ShownMessageBox()).has_value(); }, "message box");
  return *info;
}

// Does not wait: a script whose box may still be on its way calls WaitForMessageBox first.
void AnswerMessageBox(ULONG mbid) {
  const std::optional<MessageBoxInfo> box = ShownMessageBox();
  if (!box) throw AutomationError("no message box is shown");
  bool offered = false;
  for (ULONG id : box->buttons)
    offered = offered || id == mbid;
  // Help is judged by the MB_HELP style instead of the button list, and this result replaces the
  // loop's.
  if (mbid == MBID_HELP) offered = (box->style & MB_HELP) != 0;
  if (!offered) throw AutomationError("the message box has no such button");
  const HWND hwnd = box->hwnd;
  Act([hwnd, mbid] { PressMessageBoxButton(hwnd, mbid); });
}

std::optional<FileDialogInfo> ShownFileDialog() {
  const HWND hwnd = Shown(WC_FILEDLG);
  if (hwnd == NULLHANDLE) return std::nullopt;
  return Read(hwnd, [hwnd] {
    std::optional<FileDialogInfo> info;
    // A window of the right class without a FileDialog object behind it counts as not shown, so
    // WaitForFileDialog keeps waiting.
    if (const FileDialog* dialog = FileDialogOf(hwnd)) {
      info.emplace();
      info->hwnd = hwnd;
      info->owner = WinQueryWindow(hwnd, QW_OWNER);
      info->id = WinQueryWindowUShort(hwnd, QWS_ID);
      info->title = dialog->title();
      info->okButton = dialog->okButton();
      info->initialFile = dialog->initialFile();
      info->typeFilter = dialog->typeFilter();
      info->helpButton = dialog->helpButton();
      info->saveAs = dialog->saveAs();
    }
    return info;
  });
}

FileDialogInfo WaitForFileDialog() {
  std::optional<FileDialogInfo> info;
  WaitFor([&] { return (info = ShownFileDialog()).has_value(); }, "file dialog");
  return *info;
}

// Unlike AnswerMessageBox, this waits for its dialog, so it can directly follow the action that
// opens one.
void FileDialogOk(const std::string& fullFile) {
  const HWND hwnd = WaitForShown(WC_FILEDLG, "file dialog");
  Act([hwnd, fullFile] { ChooseFile(hwnd, fullFile); });
}

void FileDialogCancel() {
  const HWND hwnd = WaitForShown(WC_FILEDLG, "file dialog");
  Act([hwnd] { CancelFileDialog(hwnd); });
}

void FileDialogHelp() {
  const HWND hwnd = WaitForShown(WC_FILEDLG, "file dialog");
  Act([hwnd] { PressFileDialogHelp(hwnd); });
}

std::optional<FontDialogInfo> ShownFontDialog() {
  const HWND hwnd = Shown(WC_FONTDLG);
  if (hwnd == NULLHANDLE) return std::nullopt;
  return Read(hwnd, [hwnd] {
    std::optional<FontDialogInfo> info;
    if (const FontDialog* dialog = FontDialogOf(hwnd)) {
      info.emplace();
      info->hwnd = hwnd;
      info->owner = WinQueryWindow(hwnd, QW_OWNER);
      info->id = WinQueryWindowUShort(hwnd, QWS_ID);
      info->title = dialog->title();
      info->family = dialog->family();
      info->pointSize = dialog->pointSize();
      info->attrs = dialog->attrs();
      info->flags = dialog->flags();
    }
    return info;
  });
}

FontDialogInfo WaitForFontDialog() {
  std::optional<FontDialogInfo> info;
  WaitFor([&] { return (info = ShownFontDialog()).has_value(); }, "font dialog");
  return *info;
}

void FontDialogOk(const FATTRS& attrs, FIXED pointSize, const std::string& family) {
  const HWND hwnd = WaitForShown(WC_FONTDLG, "font dialog");
  // The lambda captures copies, so it does not depend on the caller's references.
  Act([=] { ChooseFont(hwnd, FontChoice{attrs, pointSize, family}); });
}

void FontDialogCancel() {
  const HWND hwnd = WaitForShown(WC_FONTDLG, "font dialog");
  Act([hwnd] { CancelFontDialog(hwnd); });
}

void FontDialogHelp() {
  const HWND hwnd = WaitForShown(WC_FONTDLG, "font dialog");
  Act([hwnd] { PressFontDialogHelp(hwnd); });
}

// Runs on the calling thread and does not wait for the program to settle, as a change made by
// another program would not.
void SetClipboard(const std::optional<std::string>& text) {
  ClipboardStore::Instance().setText(text);
}

std::optional<std::string> Clipboard() {
  return ClipboardStore::Instance().text();
}

void RefuseClipboard(bool refuse) {
  ClipboardStore::Instance().setRefusing(refuse);
}

}  // namespace pm::automation
