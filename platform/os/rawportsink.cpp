/*
 * Sends text to the port in runs between line feeds, putting a carriage return and line feed in
 * place of each one.
 */
#include "platform/os/rawportsink.h"

#include <fcntl.h>

#include <cstring>

namespace os {

bool RawPortSink::Write(const char* bytes, std::size_t size) {
  static constexpr char kLineEnd[] = {'\r', '\n'};
  while (size > 0) {
    const void* feed = std::memchr(bytes, '\n', size);
    // "ab\ncd" goes out as "ab", CR LF, "cd"; two line feeds in a row give an empty run.
    const std::size_t run =
        feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - bytes);
    if (!WriteAllToFd(fd_.Get(), bytes, run)) return false;
    if (feed == nullptr) break;
    if (!WriteAllToFd(fd_.Get(), kLineEnd, sizeof kLineEnd)) return false;
    // Steps over the line feed too, as kLineEnd has already sent it.
    bytes += run + 1;
    size -= run + 1;
  }
  return true;
}

bool RawPortSink::Close() {
  return fd_.Close() == 0;
}

std::unique_ptr<DeviceSink> OpenRawPort(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (!fd.Valid()) return nullptr;
  return std::make_unique<RawPortSink>(std::move(fd));
}

}  // namespace os
