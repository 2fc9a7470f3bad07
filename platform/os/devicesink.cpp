/*
 * Lets stdio drive a sink: fopencookie passes the sink's address to the callbacks, which forward
 * writes and the final close. WriteAllToFd is the write loop for sinks that end in a descriptor.
 */
#include "platform/os/devicesink.h"

#include <unistd.h>

#include <cerrno>

#include "platform/os/sigpipeguard.h"

namespace os {
namespace {

ssize_t SinkWrite(void* cookie, const char* bytes, std::size_t size) {
  if (!static_cast<DeviceSink*>(cookie)->Write(bytes, size)) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(size);
}

int SinkClose(void* cookie) {
  // Takes ownership back from the stream, so the sink is freed even when its Close fails.
  std::unique_ptr<DeviceSink> sink(static_cast<DeviceSink*>(cookie));
  return sink->Close() ? 0 : EOF;
}

}  // namespace

std::FILE* OpenSinkStream(std::unique_ptr<DeviceSink> sink, const char* mode) {
  const cookie_io_functions_t functions{nullptr, SinkWrite, nullptr, SinkClose};
  std::FILE* stream = ::fopencookie(sink.get(), mode, functions);
  // Ownership passes to the stream only once it exists; on failure the unique_ptr still frees the
  // sink.
  if (stream != nullptr) sink.release();
  return stream;
}

bool WriteAllToFd(int fd, const char* bytes, std::size_t size) {
  SigpipeGuard guard;
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace os
