#pragma once
// A device that reads UTF-8 (a print spooler, a file) fed the program's code page 437 text.

#include <memory>

#include "platform/os/devicesink.h"

namespace os {

class Utf8Sink final : public DeviceSink {
 public:
  explicit Utf8Sink(std::unique_ptr<DeviceSink> device) : device_(std::move(device)) {}
  bool Write(const char* bytes, std::size_t size) override;
  bool Close() override { return device_->Close(); }

 private:
  std::unique_ptr<DeviceSink> device_;
};

}  // namespace os
