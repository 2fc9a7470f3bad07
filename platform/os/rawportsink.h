#pragma once
// The raw parallel port: a printer there needs a carriage return before each line feed.

#include <string>

#include "platform/os/devicesink.h"
#include "platform/os/uniquefd.h"

namespace os {

class RawPortSink final : public DeviceSink {
 public:
  explicit RawPortSink(UniqueFd fd) : fd_(std::move(fd)) {}
  bool Write(const char* bytes, std::size_t size) override;
  bool Close() override;

 private:
  UniqueFd fd_;
};

// The port opened for writing; null when it cannot be.
std::unique_ptr<DeviceSink> OpenRawPort(const std::string& path);

}  // namespace os
