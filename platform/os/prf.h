#pragma once
// The per-user profile: applications holding keyed binary values.

#include "platform/os/os2def.h"

using HINI = LHANDLE;
constexpr HINI HINI_PROFILE = 0;
constexpr HINI HINI_USERPROFILE = 0xFFFFFFFFu;
constexpr HINI HINI_SYSTEMPROFILE = 0xFFFFFFFEu;

// TRUE when the key exists; copies at most *pcb bytes and sets *pcb to the bytes delivered.
BOOL PrfQueryProfileData(HINI hini, PCSZ app, PCSZ key, PVOID buffer, PULONG pcb);
BOOL PrfQueryProfileSize(HINI hini, PCSZ app, PCSZ key, PULONG pcb);
// With key NULL, data NULL and size 0 the whole application is removed.
BOOL PrfWriteProfileData(HINI hini, PCSZ app, PCSZ key, const void* data, ULONG cb);
