/*
 * Decides once whether tracing is on, and formats each traced message as one line on standard
 * error.
 */
#include "platform/pm/message/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pm {

bool TraceEnabled() {
  // The environment is read at the first call only; later changes have no effect. Unset, empty and
  // "0" mean off, anything else on.
  static const bool enabled = [] {
    const char* value = std::getenv("TESSARY_TRACE");
    return value && std::strcmp(value, "0") != 0 && *value != '\0';
  }();
  return enabled;
}

void TraceMessage(TraceKind kind, int thread, HWND hwnd, const std::string& className, ULONG id,
                  ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Indexed by TraceKind, so the order must match the enumerators.
  static const char* const kKinds[] = {"send", "send across", "receive", "post", "dispatch"};
  char name[32];
  const char* known = MessageName(msg);
  if (known) {
    std::snprintf(name, sizeof name, "%s", known);
  } else if (msg >= WM_USER) {
    // A message without a known name is shown relative to WM_USER, as in WM_USER+5, or below that
    // in hexadecimal.
    std::snprintf(name, sizeof name, "WM_USER+%lu", static_cast<unsigned long>(msg - WM_USER));
  } else {
    std::snprintf(name, sizeof name, "0x%04lx", static_cast<unsigned long>(msg));
  }
  std::fprintf(
      stderr, "tessary-trace T%d %-11s %-22s hwnd %08lx (%s, id %lu) mp1 %08lx mp2 %08lx\n", thread,
      kKinds[static_cast<int>(kind)], name, static_cast<unsigned long>(hwnd), className.c_str(),
      static_cast<unsigned long>(id), static_cast<unsigned long>(LONGFROMMP(mp1)),
      static_cast<unsigned long>(LONGFROMMP(mp2)));
}

}  // namespace pm
