/*
 * Issues handles by joining a kind tag to a serial from one atomic counter, so no lock is needed.
 */
#include "platform/pm/system/handles.h"

#include <atomic>

namespace pm {

namespace {
std::atomic<ULONG> gSerial{0x100};
constexpr ULONG kSerialMask = 0x0FFFFFFFu;
}  // namespace

ULONG NewHandle(HandleKind kind) {
  // Kind 0x8 with serial 0x100 gives 0x80000100.
  return (static_cast<ULONG>(kind) << 28) | (gSerial.fetch_add(1) & kSerialMask);
}

bool IsHandleOfKind(ULONG handle, HandleKind kind) {
  return (handle >> 28) == static_cast<ULONG>(kind);
}

}  // namespace pm
