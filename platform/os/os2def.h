/*
 * Defines the fixed-width number, pointer and handle names, the return codes, and helpers that
 * pack two 16-bit halves into 32 bits and take them apart again.
 */
#pragma once
// Base types of the window-system and control-program interfaces. Widths are fixed because
// several records built from them are stored byte for byte in files and profile values.

#include <cstddef>
#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using UCHAR = unsigned char;
using BYTE = unsigned char;
using CHAR = char;
using BOOL = std::uint32_t;
using BOOL32 = std::uint32_t;
using APIRET = ULONG;
using FIXED = LONG;  // signed 16.16 fixed point
using PVOID = void*;
using PSZ = char*;
using PCSZ = const char*;
using PULONG = ULONG*;
using PLONG = LONG*;
using PBYTE = BYTE*;
using PCHAR = char*;

// Handles are opaque 32-bit numbers, so that a stale or foreign handle can be recognised.
using LHANDLE = ULONG;
using HFILE = LHANDLE;
using HEV = LHANDLE;
using TID = ULONG;
using PID = ULONG;
using HMODULE = LHANDLE;
using PTID = TID*;
using PHFILE = HFILE*;
using PHEV = HEV*;

// BOOL is a plain 32-bit integer, so a value such as 2 tests as true but does not equal TRUE.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr LHANDLE NULLHANDLE = 0;

constexpr APIRET NO_ERROR = 0;
constexpr APIRET ERROR_INVALID_FUNCTION = 1;
constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
constexpr APIRET ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr APIRET ERROR_ACCESS_DENIED = 5;
constexpr APIRET ERROR_INVALID_HANDLE = 6;
constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr APIRET ERROR_WRITE_FAULT = 29;
constexpr APIRET ERROR_READ_FAULT = 30;
constexpr APIRET ERROR_HANDLE_DISK_FULL = 39;
constexpr APIRET ERROR_NOT_SUPPORTED = 50;
constexpr APIRET ERROR_INVALID_PARAMETER = 87;
constexpr APIRET ERROR_OPEN_FAILED = 110;
constexpr APIRET ERROR_DISK_FULL = 112;
constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
constexpr APIRET ERROR_INVALID_LEVEL = 124;
constexpr APIRET ERROR_FILENAME_EXCED_RANGE = 206;
constexpr APIRET ERROR_INVALID_EA_NAME = 254;
constexpr APIRET ERROR_EA_LIST_INCONSISTENT = 255;
constexpr APIRET ERROR_EAS_NOT_SUPPORTED = 282;
constexpr APIRET ERROR_INVALID_THREADID = 309;
constexpr APIRET ERROR_INVALID_ADDRESS = 487;
constexpr APIRET ERROR_TIMEOUT = 640;
constexpr APIRET ERROR_SEM_TIMEOUT = 121;
// Same value as ERROR_INVALID_HANDLE, so the two cannot both be case labels in one switch.
constexpr APIRET ERROR_INVALID_HANDLE_SEM = 6;

// The low half: 0x12345678 gives 0x5678, and HIUSHORT gives 0x1234.
constexpr USHORT LOUSHORT(ULONG l) {
  return static_cast<USHORT>(l & 0xFFFFu);
}
constexpr USHORT HIUSHORT(ULONG l) {
  return static_cast<USHORT>((l >> 16) & 0xFFFFu);
}
constexpr ULONG MAKEULONG(USHORT lo, USHORT hi) {
  // Both halves are widened to ULONG first; a USHORT would promote to signed int, and shifting
  // 0x8000 left by 16 would not fit it.
  return static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16);
}
constexpr LONG MAKELONG(USHORT lo, USHORT hi) {
  // The top bit of hi becomes the sign: lo 0 and hi 0x8000 give -2147483648.
  return static_cast<LONG>(MAKEULONG(lo, hi));
}
constexpr FIXED MAKEFIXED(SHORT intpart, USHORT fractpart) {
  // The fraction always adds upwards, also for negative numbers: -1 and 0x8000 give 0xFFFF8000,
  // which is -0.5. Going through USHORT keeps the sign bits of intpart out of the shift.
  return static_cast<FIXED>(static_cast<ULONG>(static_cast<USHORT>(intpart)) << 16 | fractpart);
}
constexpr SHORT FIXEDINT(FIXED fx) {
  // The shift rounds down, not towards zero: -0.5 gives -1, the intpart that MAKEFIXED was given.
  return static_cast<SHORT>(fx >> 16);
}
