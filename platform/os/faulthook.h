#pragma once
// Faults and pauses that tests inject into file writing. Nothing in the program sets them.

#include <optional>

#include "platform/os/os2def.h"

namespace os {

enum class WriteFault {
  kFail,   // nothing is written and DosWrite reports a full disk
  kShort,  // half the bytes are written and DosWrite reports no error
};

// The steps of a save besides its writes, each of which a test can make fail.
enum class SaveStep {
  kBackup,        // the backup copy taken before a file is written in place
  kInPlaceWrite,  // writing the new contents over the file
  kInPlaceFlush,  // flushing the file written in place
  kLinkNewFile,   // giving a new file its name
  kStepCount,
};

// The next `count` DosWrite calls, on any handle, meet `fault`.
void InjectWriteFaults(ULONG count, WriteFault fault);
// The next time `step` is reached it fails with errno `err`; 0 clears it.
void InjectStepFault(SaveStep step, int err);
// Runs once a replacement copy is flushed and before it takes the file's place; nullptr clears it.
void SetBeforeReplaceHook(void (*hook)());
// Makes replacement copies named files from the start, as on file systems without unnamed ones.
void ForceNamedReplacementFiles(bool force);

std::optional<WriteFault> TakeWriteFault();
// The errno injected for `step`, taken so that it strikes once, or 0.
int TakeStepFault(SaveStep step);
void RunBeforeReplaceHook();
bool NamedReplacementFilesForced();

}  // namespace os
