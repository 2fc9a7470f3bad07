// WinQueryClassName: the name of a window's class, for drivers that show each class their way.

#include <algorithm>
#include <cstring>

#include "platform/pm/system/system.h"

LONG WinQueryClassName(HWND hwnd, LONG cchMax, PCHAR buffer) {
  pm::Lock lock(pm::Sys().mutex);
  const pm::Window* w = pm::Sys().find(hwnd);
  if (!w || !w->windowClass || buffer == nullptr || cchMax <= 0) return 0;
  const std::string& name = w->windowClass->name;
  std::size_t n = std::min(name.size(), static_cast<std::size_t>(cchMax - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return static_cast<LONG>(n);
}
