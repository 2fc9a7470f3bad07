/*
 * Answers a driver's questions by passing each to the core: window basics through the Win query
 * calls, controls through the core's own lookups, whose const pointers the caller only borrows.
 * Functions that share a name with their core counterpart call it as pm::, since inside pm::view
 * the bare name would find the function itself and recurse. A failed text or class name query
 * yields an empty string, not an error.
 */
#include "platform/driver/view.h"

#include <vector>

#include "platform/os/filetype.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/system/anchorblocks.h"
#include "platform/pm/window/minimumsize.h"

namespace pm::view {

std::string ClassNameOf(HWND hwnd) {
  // Room for 63 characters and the closing zero. A failed query gives an empty name, so IsFrame
  // then answers false.
  char buffer[64] = {};
  LONG n = WinQueryClassName(hwnd, sizeof(buffer), buffer);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

HWND ParentOf(HWND hwnd) {
  return WinQueryWindow(hwnd, QW_PARENT);
}

HWND OwnerOf(HWND hwnd) {
  return WinQueryWindow(hwnd, QW_OWNER);
}

HWND NextSiblingOf(HWND hwnd) {
  return WinQueryWindow(hwnd, QW_NEXT);
}

ULONG StyleOf(HWND hwnd) {
  return WinQueryWindowULong(hwnd, QWL_STYLE);
}

USHORT IdOf(HWND hwnd) {
  return WinQueryWindowUShort(hwnd, QWS_ID);
}

bool IsFrame(HWND hwnd) {
  return ClassNameOf(hwnd) == WC_FRAME;
}

std::string TextBytesOf(HWND hwnd) {
  LONG length = WinQueryWindowTextLength(hwnd);
  if (length <= 0) return {};
  // One more than the length, for the closing zero: a text of 5 needs 6. The string is then built
  // from the count returned, which leaves that zero out.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  LONG n = WinQueryWindowText(hwnd, static_cast<LONG>(buffer.size()), buffer.data());
  return std::string(buffer.data(), static_cast<std::size_t>(n > 0 ? n : 0));
}

POINTL MinimumSizeOf(HWND hwnd) {
  return pm::MinimumSizeOf(hwnd);
}

HWND MainFrame() {
  Lock lock(Sys().mutex);
  return pm::MainFrame();
}

bool IsModalDialog(HWND dialog) {
  return pm::IsModalDialog(dialog);
}

const Button* ButtonOf(HWND hwnd) {
  return pm::ButtonOf(hwnd);
}

const ComboBox* ComboBoxOf(HWND hwnd) {
  return pm::ComboBoxOf(hwnd);
}

const EntryField* EntryFieldOf(HWND hwnd) {
  return pm::EntryFieldOf(hwnd);
}

const Mle* MleOf(HWND hwnd) {
  return FindMle(hwnd);
}

const Notebook* NotebookOf(HWND hwnd) {
  return FindNotebook(hwnd);
}

NotebookParts NotebookPartsOf(HWND notebook, LONG cx, LONG cy) {
  const Notebook* book = FindNotebook(notebook);
  // The size is the caller's and is not read from the window, so a layout can be worked out for a
  // size the window does not have.
  return book != nullptr ? book->parts(cx, cy) : NotebookParts{};
}

const MessageBox* MessageBoxOf(HWND hwnd) {
  return pm::MessageBoxOf(hwnd);
}

const FileDialog* FileDialogOf(HWND hwnd) {
  return pm::FileDialogOf(hwnd);
}

const FontDialog* FontDialogOf(HWND hwnd) {
  return pm::FontDialogOf(hwnd);
}

bool FileHasType(const std::string& path, const std::string& type) {
  return os::PathHasType(path, type);
}

const HelpWindow* HelpWindowOf(HWND hwnd) {
  return FindHelpWindow(hwnd);
}

USHORT MenuMnemonicItemOf(HWND menu, char key) {
  return MenuMnemonicItem(menu, key);
}

PopupMenuInfo PopupMenuOf(HWND menu) {
  return PopupMenuState(menu);
}

}  // namespace pm::view
