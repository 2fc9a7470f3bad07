/*
 * Stores a window's presentation parameters and reads them back, all under Sys().mutex. Setting
 * one replaces its bytes and announces the change; querying copies out the first match, turning a
 * colour index into RGB on request.
 */
#include <algorithm>
#include <cstring>

#include "platform/driver/driver.h"
#include "platform/pm/gpi/colors.h"
#include "platform/pm/system/system.h"

// Presentation parameters: bytes kept per window by id. A query that does not find an id on the
// window looks along the owner chain unless QPF_NOINHERIT is given.

using pm::Lock;
using pm::Sys;

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cb, PVOID value) {
  if (!value && cb > 0) return FALSE;
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  const auto* bytes = static_cast<const BYTE*>(value);
  w->presParams[id].assign(bytes, bytes + cb);
  Sys().notify(hwnd, id == PP_FONTNAMESIZE ? pm::kChangeFont : pm::kChangeColors);
  // Sent after the bytes are stored, so a handler that queries the parameter gets the new value.
  pm::SendLocked(lock, hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), nullptr);
  return TRUE;
}

ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG idFound, ULONG cb, PVOID value,
                        ULONG options) {
  Lock lock(Sys().mutex);
  for (pm::Window* w = Sys().find(hwnd); w; w = Sys().find(w->owner)) {
    // Both ids are tried on one window before its owner, so id2 here wins over id1 on the owner.
    for (ULONG id : {id1, id2}) {
      if (id == 0) continue;
      auto it = w->presParams.find(id);
      if (it == w->presParams.end()) continue;
      // A copy, so the conversion below leaves the stored index as it was.
      std::vector<BYTE> bytes = it->second;
      bool isIndex = (id == id1 && (options & QPF_ID1COLORINDEX)) ||
                     (id == id2 && (options & QPF_ID2COLORINDEX));
      if (isIndex && bytes.size() >= sizeof(LONG)) {
        LONG index = 0;
        std::memcpy(&index, bytes.data(), sizeof index);
        ULONG rgb = pm::RgbFromColorIndex(index);
        bytes.assign(reinterpret_cast<const BYTE*>(&rgb),
                     reinterpret_cast<const BYTE*>(&rgb) + sizeof rgb);
      }
      // Returns the bytes that fit: a 12-byte value with cb 8 gives 8. An empty value also gives
      // 0, and only idFound tells it from no match.
      ULONG n = std::min<ULONG>(cb, static_cast<ULONG>(bytes.size()));
      if (value && n) std::memcpy(value, bytes.data(), n);
      if (idFound) *idFound = id;
      return n;
    }
    if (options & QPF_NOINHERIT) break;
  }
  if (idFound) *idFound = 0;
  return 0;
}
