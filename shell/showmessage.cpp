/*
 * Loads message texts by id and shows them in a message box; the other two functions end in
 * ShowMessageNaming, which returns the box's answer, or MBID_ERROR after an alarm when the text
 * cannot be loaded.
 */
#include "base/showmessage.h"

#include <cstring>

#include "base/shared.h"
#include "resources/ids.h"

ULONG ShowMessage(HWND owner, ULONG messageId, ULONG style, BOOL alarm) {
  return ShowMessageNaming(owner, messageId, style, alarm, nullptr);
}

BOOL ReportCharactersLeftOut(HWND owner, USHORT code) {
  if (code != EN_CHARSLEFTOUT && code != MLN_CHARSLEFTOUT) return FALSE;
  // The paste itself sounded the alarm.
  ShowMessage(owner, IDMSG_CHARSLEFTOUT, MB_OK | MB_WARNING, FALSE);
  return TRUE;
}

ULONG ShowMessageNaming(HWND owner, ULONG messageId, ULONG style, BOOL alarm, PCSZ name) {
  char text[256];
  if (WinLoadMessage(habMain, 0, messageId, sizeof text, text) == 0) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return MBID_ERROR;
  }
  if (alarm) WinAlarm(HWND_DESKTOP, WA_ERROR);
  // Room for the message and a name of any length a card file's name can have.
  char named[sizeof text + CCHMAXPATH];
  // Only the first %1 is replaced, and with a null name it stays in the text: "Open %1?" with
  // a.crd becomes "Open a.crd?".
  const char* insert = name != nullptr ? std::strstr(text, "%1") : nullptr;
  if (insert == nullptr) {
    std::strcpy(named, text);
  } else {
    std::memcpy(named, text, static_cast<std::size_t>(insert - text));
    named[insert - text] = '\0';
    std::strncat(named, name, CCHMAXPATH - 1);
    std::strcat(named, insert + 2);
  }
  return WinMessageBox(HWND_DESKTOP, owner, named, "Tessary Warning", ID_WARNINGBOX, style);
}
