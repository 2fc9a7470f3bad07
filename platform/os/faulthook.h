#pragma once
// Faults, pauses and stops that tests inject into file writing. Nothing in the program sets them.

#include <cerrno>
#include <optional>

#include "platform/os/os2def.h"

namespace os {

enum class WriteFault {
  kFail,   // nothing is written and DosWrite reports a full disk
  kShort,  // half the bytes are written and DosWrite reports no error
};

// The next `count` DosWrite calls, on any handle, meet `fault`.
void InjectWriteFaults(ULONG count, WriteFault fault);
// Runs once a replacement copy is flushed and before it takes the file's place; nullptr clears it.
void SetBeforeReplaceHook(void (*hook)());
// Makes replacement copies named files from the start, as on file systems without unnamed ones.
void ForceNamedReplacementFiles(bool force);

std::optional<WriteFault> TakeWriteFault();
void RunBeforeReplaceHook();
bool NamedReplacementFilesForced();

// The system calls that writing a file is made of, each passed through EnterStep first.
enum class FileStep {
  kOpen,
  kWrite,
  kFlush,
  kLink,
  kRename,
  kAttribute,
  kBackup,        // the backup copy taken before a file is written in place
  kInPlaceWrite,  // writing the new contents over the file
  kInPlaceFlush,  // flushing the file written in place
  kLinkNewFile,   // giving a new file its name
};

// Whether `step`'s system call is the one that puts a new version in the file's place, by a
// rename or, for a new file, its link: from then on the file is the new one.
constexpr bool PutsInPlace(FileStep step) {
  return step == FileStep::kRename || step == FileStep::kLinkNewFile;
}

// The `occurrence`-th time from now (1: the next) that `step` is reached, it fails with the errno
// value `error` without its system call. One fault is pending at a time; error 0 clears it.
void InjectStepFault(FileStep step, int error, ULONG occurrence = 1);
// Runs before every step with the step and its number since the hook was set, counting from 1,
// so that a test can stop the process at any one of them; nullptr clears it.
void SetStepHook(void (*hook)(FileStep step, ULONG number));

// 0 to make the step's system call, or the errno value it is to fail with.
int EnterStep(FileStep step);

// Makes a step's system call, or fails it as a pending fault says: -1 with errno set.
template <class Call>
auto AtStep(FileStep step, Call call) -> decltype(call()) {
  if (const int error = EnterStep(step); error != 0) {
    errno = error;
    return -1;
  }
  return call();
}

}  // namespace os
