#pragma once
// A device that takes bytes, seen through a C stdio stream so that callers format and close it
// as they would any file.

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <memory>

namespace os {

class DeviceSink {
 public:
  virtual ~DeviceSink() = default;
  // Takes all `size` bytes; false when the device failed.
  virtual bool Write(const char* bytes, std::size_t size) = 0;
  // Ends the output; false when the device reported a failure.
  virtual bool Close() = 0;
};

// The stream owns the sink and closes it on fclose. Null when no stream can be made.
std::FILE* OpenSinkStream(std::unique_ptr<DeviceSink> sink, const char* mode);

// Writes every byte to the descriptor, retrying interrupted and partial writes. A reader that
// has gone away gives false, never a SIGPIPE that would end the program.
bool WriteAllToFd(int fd, const char* bytes, std::size_t size);

}  // namespace os
