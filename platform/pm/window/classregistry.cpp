/*
 * Keeps the process-wide table of window classes in Sys().classes, keyed by name and reached under
 * Sys().mutex. Public and private registration both end in Register, which tells them apart by
 * isPublic, and WinQueryClassName reads a name back through the window's class.
 */
#include <algorithm>
#include <cstring>

#include "platform/pm/system/system.h"
#include "platform/pm/window/classes.h"

namespace pm {

namespace {

BOOL Register(PCSZ className, PFNWP proc, ULONG style, ULONG cbWindowData, bool isPublic) {
  if (!className || !*className || !proc) return FALSE;
  Lock lock(Sys().mutex);
  auto& slot = Sys().classes[className];
  // The system's own classes ("#1" ...) cannot be replaced by a program's private class.
  if (!isPublic && slot && slot->isPublic) return FALSE;
  // A new object takes over the slot instead of the old class being edited, so a remaining holder
  // of the old shared_ptr keeps its procedure and word count.
  auto cls = std::make_shared<WindowClass>();
  cls->name = className;
  cls->proc = proc;
  cls->style = style;
  cls->cbWindowData = cbWindowData;
  cls->isPublic = isPublic;
  slot = std::move(cls);
  return TRUE;
}

}  // namespace

BOOL RegisterPublicClass(PCSZ className, PFNWP proc, ULONG style, ULONG cbWindowData) {
  return Register(className, proc, style, cbWindowData, true);
}

}  // namespace pm

BOOL WinRegisterClass(HAB hab, PCSZ className, PFNWP proc, ULONG style, ULONG cbWindowData) {
  {
    // This lock ends with the block because Register takes the same mutex itself.
    pm::Lock lock(pm::Sys().mutex);
    pm::ThreadRecord* record = pm::Sys().currentThread();
    if (!record || record->hab != hab) return FALSE;
  }
  if (className && className[0] == '#') return FALSE;
  return pm::Register(className, proc, style, cbWindowData, false);
}

LONG WinQueryClassName(HWND hwnd, LONG cchMax, PCHAR buffer) {
  pm::Lock lock(pm::Sys().mutex);
  const pm::Window* w = pm::Sys().find(hwnd);
  if (!w || !w->windowClass || buffer == nullptr || cchMax <= 0) return 0;
  const std::string& name = w->windowClass->name;
  // One byte is kept for the terminator: "Frame" with cchMax 4 gives "Fra" and returns 3.
  std::size_t n = std::min(name.size(), static_cast<std::size_t>(cchMax - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return static_cast<LONG>(n);
}
