#pragma once
// Opening, writing and closing files through the file handles, as the program's saves do.

#include <string>

#include <gtest/gtest.h>

#include "platform/os/dosfile.h"

namespace tessary::testing {

inline constexpr ULONG kReadFlags = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
inline constexpr ULONG kReadMode = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;
inline constexpr ULONG kWriteFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;
inline constexpr ULONG kWriteMode = OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;

inline APIRET Open(const std::string& path, ULONG flags, ULONG mode, HFILE* file, ULONG* action) {
  return DosOpen(path.c_str(), file, action, 0, FILE_NORMAL, flags, mode, nullptr);
}

// Opens for writing as a save does, writes `bytes` and closes; returns the first failure.
inline APIRET WriteThroughHandle(const std::string& path, const std::string& bytes) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (const APIRET rc = Open(path, kWriteFlags, kWriteMode, &file, &action); rc != NO_ERROR) {
    return rc;
  }
  ULONG written = 0;
  const APIRET wrote = DosWrite(file, bytes.data(), static_cast<ULONG>(bytes.size()), &written);
  const APIRET closed = DosClose(file);
  return wrote != NO_ERROR ? wrote : closed;
}

}  // namespace tessary::testing
