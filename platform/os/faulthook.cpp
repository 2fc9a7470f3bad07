/*
 * Holds the injected faults and hooks in atomics, so a test can arm them while other threads write
 * files. Write faults are taken by count, while step faults match one kind of step and fire when
 * their countdown runs out. With nothing armed, the calls report no fault.
 */
#include "platform/os/faulthook.h"

#include <atomic>

namespace os {
namespace {

std::atomic<ULONG> pendingFaults{0};
std::atomic<WriteFault> pendingFault{WriteFault::kFail};
std::atomic<void (*)()> beforeReplace{nullptr};
std::atomic<bool> namedForced{false};
std::atomic<FileStep> faultStep{FileStep::kOpen};
std::atomic<int> faultError{0};  // 0: no step fault pending
std::atomic<ULONG> faultCountdown{0};
std::atomic<void (*)(FileStep, ULONG)> stepHook{nullptr};
std::atomic<ULONG> stepsSeen{0};

}  // namespace

void InjectWriteFaults(ULONG count, WriteFault fault) {
  // The kind is stored before the count, so a thread that sees the new count also sees its kind.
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
    // A failed exchange reloads left, so concurrent callers take no more faults than were
    // injected.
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

void InjectStepFault(FileStep step, int error, ULONG occurrence) {
  // Clearing the error first disarms the fault while step and countdown change; storing it last
  // arms the finished set.
  faultError.store(0);
  faultStep.store(step);
  faultCountdown.store(occurrence);
  faultError.store(error);
}

void SetStepHook(void (*hook)(FileStep step, ULONG number)) {
  stepsSeen.store(0);
  stepHook.store(hook);
}

int EnterStep(FileStep step) {
  if (auto* hook = stepHook.load()) hook(step, stepsSeen.fetch_add(1) + 1);
  const int error = faultError.load();
  if (error == 0 || faultStep.load() != step) return 0;
  ULONG left = faultCountdown.load();
  while (left > 0) {
    if (faultCountdown.compare_exchange_weak(left, left - 1)) {
      // With an occurrence of 3, the first two matching steps take the countdown to 2 and 1 and
      // pass; the third takes it to 0 and fails.
      if (left != 1) return 0;
      faultError.store(0);
      return error;
    }
  }
  return 0;
}

}  // namespace os
