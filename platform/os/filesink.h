#pragma once
// A file or a device named by path, written as it is given.

#include <string>

#include "platform/os/devicesink.h"
#include "platform/os/uniquefd.h"

namespace os {

class FileSink final : public DeviceSink {
 public:
  explicit FileSink(UniqueFd fd) : fd_(std::move(fd)) {}
  bool Write(const char* bytes, std::size_t size) override {
    return WriteAllToFd(fd_.Get(), bytes, size);
  }
  bool Close() override { return fd_.Close() == 0; }

 private:
  UniqueFd fd_;
};

// The path opened for writing, created when missing; from its start, or at its end when
// `append`. Null with errno set when it cannot be opened.
std::unique_ptr<DeviceSink> OpenFileSink(const std::string& path, bool append);

}  // namespace os
