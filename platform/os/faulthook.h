#pragma once
// Faults and pauses that tests inject into file writing. Nothing in the program sets them.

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

}  // namespace os
