#pragma once
// The per-user profile: applications holding keyed binary values.

#include "platform/os/os2def.h"

using HINI = LHANDLE;
constexpr HINI HINI_PROFILE = 0;
constexpr HINI HINI_USERPROFILE = 0xFFFFFFFFu;
constexpr HINI HINI_SYSTEMPROFILE = 0xFFFFFFFEu;

// Only the user profile is kept: HINI_USERPROFILE, and HINI_PROFILE which finds it; other
// handles fail. Application and key names are NUL-terminated byte strings.

// TRUE when the key exists; copies at most *pcb bytes and sets *pcb to the bytes delivered.
// A buffer shorter than the value receives its first *pcb bytes and the result is FALSE, since
// the value was not read whole; a missing key delivers 0 bytes.
BOOL PrfQueryProfileData(HINI hini, PCSZ app, PCSZ key, PVOID buffer, PULONG pcb);
// TRUE and the value's size when the key exists.
BOOL PrfQueryProfileSize(HINI hini, PCSZ app, PCSZ key, PULONG pcb);
// Stores or replaces the value (cb may be 0). With data NULL the key is removed; with key NULL,
// data NULL and size 0 the whole application is removed. Removing what is not there succeeds.
// FALSE when the profile cannot be written; the stored values are then unchanged.
BOOL PrfWriteProfileData(HINI hini, PCSZ app, PCSZ key, const void* data, ULONG cb);
