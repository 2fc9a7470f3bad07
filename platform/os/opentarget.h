#pragma once
// Opening or creating a file as DosOpen's action flags ask, telling whether it was created.

#include <sys/types.h>

#include <string>

#include "platform/os/os2def.h"
#include "platform/os/uniquefd.h"

namespace os {

struct OpenedTarget {
  UniqueFd fd;  // not valid for a file left for the caller to create
  bool created = false;
};

// `fsOpenFlags` are DosOpen's, already checked; `access` is O_RDONLY, O_WRONLY or O_RDWR. A file
// that does not exist is created with `createMode` when `createAtName`; otherwise it is left to
// the caller to create, with `created` set and no descriptor. Opening never waits: a pipe
// without its other end, or a device not ready, is opened or refused at once.
APIRET OpenTarget(const std::string& path, ULONG fsOpenFlags, int access, mode_t createMode,
                  bool createAtName, OpenedTarget* out);

}  // namespace os
