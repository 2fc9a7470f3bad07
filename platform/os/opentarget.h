#pragma once
// Opening or creating a file as DosOpen's action flags ask, telling whether it was created.

#include <sys/types.h>

#include <string>

#include "platform/os/os2def.h"
#include "platform/os/uniquefd.h"

namespace os {

struct OpenedTarget {
  UniqueFd fd;
  bool created = false;
};

// `fsOpenFlags` are DosOpen's, already checked; `access` is O_RDONLY, O_WRONLY or O_RDWR.
APIRET OpenTarget(const std::string& path, ULONG fsOpenFlags, int access, mode_t createMode,
                  OpenedTarget* out);

}  // namespace os
