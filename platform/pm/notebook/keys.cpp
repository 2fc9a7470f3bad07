/*
 * Decides what a key means to the notebook without changing anything: one function names a page,
 * the other a window to focus. The caller performs the turn or the focus change, and a zero result
 * tells it that the key was not used.
 */
#include "platform/pm/notebook/keys.h"

#include "platform/pm/notebook/notebook.h"
#include "platform/pm/notebook/tabtext.h"

namespace pm {

namespace {

char FoldAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

ULONG PageForMnemonic(const NotebookPages& pages, ULONG top, char key) {
  const auto& all = pages.pages();
  size_t start = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].id == top) start = i + 1;
  // Starting behind the top page and taking size() steps tries the top page last. With three pages
  // and the second on top, the order is indexes 2, 0, 1. An unknown top page starts the search at
  // index 0.
  for (size_t k = 0; k < all.size(); ++k) {
    const NotebookPage& page = all[(start + k) % all.size()];
    char mnemonic = TabMnemonic(page.tabText);
    if ((page.style & BKA_MAJOR) != 0 && mnemonic != 0 && FoldAscii(mnemonic) == FoldAscii(key))
      return page.id;
  }
  return 0;
}

}  // namespace

ULONG PageForKey(const Notebook& notebook, USHORT flags, USHORT character, USHORT virtualKey) {
  if ((flags & KC_KEYUP) != 0) return 0;
  const NotebookPages& pages = notebook.pages();
  ULONG top = notebook.topPage();
  // This branch returns for every virtual key, so one that also carries KC_CHAR is never matched
  // against a mnemonic.
  if ((flags & KC_VIRTUALKEY) != 0) {
    bool alt = (flags & KC_ALT) != 0;
    if (alt && virtualKey == VK_PAGEDOWN) return pages.next(top);
    if (alt && virtualKey == VK_PAGEUP) return pages.prev(top);
    if (alt || (flags & KC_CTRL) != 0) return 0;
    const NotebookPage* page = pages.find(top);
    USHORT kind = page != nullptr ? page->style & (BKA_MAJOR | BKA_MINOR) : 0;
    // A page with both style bits counts as major, which agrees with the row the layout puts it
    // in.
    if (kind == (BKA_MAJOR | BKA_MINOR)) kind = BKA_MAJOR;
    if (virtualKey == VK_RIGHT || virtualKey == VK_DOWN) return pages.next(top, kind);
    if (virtualKey == VK_LEFT || virtualKey == VK_UP) return pages.prev(top, kind);
    return 0;
  }
  if ((flags & KC_CHAR) == 0 || (flags & (KC_CTRL | KC_ALT)) != 0) return 0;
  char key = static_cast<char>(character & 0xFF);
  bool letterOrDigit =
      (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  return letterOrDigit ? PageForMnemonic(pages, top, key) : 0;
}

HWND TabTarget(const Notebook& notebook, USHORT flags, USHORT virtualKey) {
  if ((flags & (KC_KEYUP | KC_ALT)) != 0 || (flags & KC_VIRTUALKEY) == 0) return NULLHANDLE;
  if (virtualKey != VK_TAB && virtualKey != VK_BACKTAB) return NULLHANDLE;
  // Focus anywhere but on the notebook itself leads back to it; the code does not check that the
  // page window had it.
  if (WinQueryFocus(HWND_DESKTOP) != notebook.hwnd()) return notebook.hwnd();
  const HWND page = notebook.shownPageWindow();
  if (page == NULLHANDLE || !WinIsWindowVisible(page) || !WinIsWindowEnabled(page))
    return NULLHANDLE;
  return page;
}

}  // namespace pm
