#include "platform/os/faulthook.h"

#include <atomic>

namespace os {
namespace {

std::atomic<ULONG> pendingFaults{0};
std::atomic<WriteFault> pendingFault{WriteFault::kFail};
std::atomic<void (*)()> beforeReplace{nullptr};
std::atomic<bool> namedForced{false};
std::atomic<int> stepFaults[static_cast<int>(SaveStep::kStepCount)];

}  // namespace

void InjectWriteFaults(ULONG count, WriteFault fault) {
  pendingFault.store(fault);
  pendingFaults.store(count);
}

void InjectStepFault(SaveStep step, int err) {
  stepFaults[static_cast<int>(step)].store(err);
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

int TakeStepFault(SaveStep step) {
  return stepFaults[static_cast<int>(step)].exchange(0);
}

void RunBeforeReplaceHook() {
  if (auto* hook = beforeReplace.load()) hook();
}

bool NamedReplacementFilesForced() {
  return namedForced.load();
}

}  // namespace os
