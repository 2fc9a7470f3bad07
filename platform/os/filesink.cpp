/*
 * Opens a path as a write-only sink; O_NOCTTY keeps a terminal named there from becoming the
 * controlling one.
 */
#include "platform/os/filesink.h"

#include <fcntl.h>

namespace os {

std::unique_ptr<DeviceSink> OpenFileSink(const std::string& path, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | (append ? O_APPEND : O_TRUNC);
  UniqueFd fd(::open(path.c_str(), flags, 0666));
  if (!fd.Valid()) return nullptr;
  return std::make_unique<FileSink>(std::move(fd));
}

}  // namespace os
