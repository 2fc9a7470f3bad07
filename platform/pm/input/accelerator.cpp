/*
 * Rewrites a WM_CHAR in place into a command message for the frame, using the first table entry
 * that matches, and leaves the message untouched when none does. TranslateSystemKey runs the same
 * matching over a built-in table. Once translated, the message is no longer WM_CHAR, so a second
 * pass returns false.
 */
#include "platform/pm/input/accelerator.h"

#include <cctype>

namespace pm {

namespace {

constexpr USHORT kModifiers = KC_SHIFT | KC_CTRL | KC_ALT;
// Matches compares modifier bits of entries and key events directly, which works only while both
// flag sets share their values.
static_assert(AF_SHIFT == KC_SHIFT && AF_CONTROL == KC_CTRL && AF_ALT == KC_ALT);

void MakeCommand(HWND frame, ULONG msg, USHORT cmd, QMSG& qmsg) {
  qmsg.hwnd = frame;
  qmsg.msg = msg;
  qmsg.mp1 = MPFROMSHORT(cmd);
  qmsg.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
}

bool Matches(const AccelDef& entry, USHORT fs, USHORT ch, USHORT vk) {
  USHORT have = fs & kModifiers;
  USHORT want = entry.fs & kModifiers;
  if (entry.fs & AF_VIRTUALKEY) return (fs & KC_VIRTUALKEY) && vk == entry.key && have == want;
  if (!(fs & KC_CHAR)) return false;
  // Shift is dropped on both sides, so Ctrl+Shift+A matches an entry for Ctrl+'a'.
  if ((have & ~KC_SHIFT) != (want & ~AF_SHIFT)) return false;
  return std::tolower(ch & 0xFF) == std::tolower(entry.key & 0xFF);
}

}  // namespace

bool TranslateAccelerator(const AccelTableDef& table, HWND frame, QMSG& qmsg) {
  if (qmsg.msg != WM_CHAR) return false;
  USHORT fs = SHORT1FROMMP(qmsg.mp1);
  if (fs & KC_KEYUP) return false;
  USHORT ch = SHORT1FROMMP(qmsg.mp2);
  USHORT vk = SHORT2FROMMP(qmsg.mp2);
  for (std::size_t i = 0; i < table.count; ++i) {
    const AccelDef& entry = table.entries[i];
    if (!Matches(entry, fs, ch, vk)) continue;
    // AF_SYSCOMMAND is tested first and wins if AF_HELP is set too.
    ULONG msg = (entry.fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND
                : (entry.fs & AF_HELP)     ? WM_HELP
                                           : WM_COMMAND;
    MakeCommand(frame, msg, entry.cmd, qmsg);
    return true;
  }
  return false;
}

bool TranslateSystemKey(HWND frame, QMSG& qmsg) {
  static const AccelDef kSystem[] = {
      {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F4, SC_CLOSE},
      {AF_VIRTUALKEY | AF_HELP, VK_F1, 0},
  };
  // The count must be kept equal to the number of entries in kSystem.
  static const AccelTableDef kTable{0, kSystem, 2};
  return frame != NULLHANDLE && TranslateAccelerator(kTable, frame, qmsg);
}

}  // namespace pm
