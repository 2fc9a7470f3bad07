#include "platform/os/opentarget.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/os/dosfile.h"
#include "platform/os/errnomap.h"
#include "platform/os/faulthook.h"

namespace os {
namespace {

// Each round loses only to another process creating or removing the file in between.
constexpr int kRounds = 100;

}  // namespace

APIRET OpenTarget(const std::string& path, ULONG fsOpenFlags, int access, mode_t createMode,
                  OpenedTarget* out) {
  const bool createIfNew = (fsOpenFlags & 0xF0u) == OPEN_ACTION_CREATE_IF_NEW;
  const bool failIfExists = (fsOpenFlags & 0x0Fu) == OPEN_ACTION_FAIL_IF_EXISTS;
  for (int round = 0; round < kRounds; ++round) {
    if (createIfNew) {
      out->fd.Reset(AtStep(FileStep::kOpen, [&] {
        return ::open(path.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
      }));
      if (out->fd.Valid()) {
        out->created = true;
        return NO_ERROR;
      }
      // Creating fails with ENOENT only when a folder on the way is missing.
      if (errno == ENOENT) return ERROR_PATH_NOT_FOUND;
      if (errno != EEXIST) return ApiretFromErrno(errno, ERROR_OPEN_FAILED);
      if (failIfExists) return ERROR_OPEN_FAILED;
    }
    out->fd.Reset(
        AtStep(FileStep::kOpen, [&] { return ::open(path.c_str(), access | O_CLOEXEC); }));
    if (out->fd.Valid()) {
      out->created = false;
      return NO_ERROR;
    }
    if (errno != ENOENT) return ApiretFromErrno(errno, ERROR_OPEN_FAILED);
    if (!createIfNew) return ERROR_OPEN_FAILED;
  }
  return ERROR_OPEN_FAILED;
}

}  // namespace os
