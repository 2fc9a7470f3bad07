#include "platform/os/faulthook.h"

#include <atomic>

namespace os {
namespace {

std::atomic<ULONG> pendingFaults{0};
std::atomic<WriteFault> pendingFault{WriteFault::kFail};
std::atomic<void (*)()> beforeReplace{nullptr};
std::atomic<bool> namedForced{false};

}  // namespace

void InjectWriteFaults(ULONG count, WriteFault fault) {
  pendingFault.store(fault);
  pendingFaults.store(count);
}

void SetBeforeReplaceHook(void (*hook)()) {
  beforeReplace.store(hook);
}

void ForceNamedReplacementFiles(bool force) {
  namedForced.store(force);
}

std::optional<WriteFault> TakeWriteFault() {
  ULONG left = pendingFaults.load();
  while (left > 0) {
    if (pendingFaults.compare_exchange_weak(left, left - 1)) return pendingFault.load();
  }
  return std::nullopt;
}

void RunBeforeReplaceHook() {
  if (auto* hook = beforeReplace.load()) hook();
}

bool NamedReplacementFilesForced() {
  return namedForced.load();
}

}  // namespace os
