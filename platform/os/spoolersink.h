#pragma once
// The print spooler: a program fed the text on its standard input.

#include <sys/types.h>

#include <string>

#include "platform/os/devicesink.h"
#include "platform/os/uniquefd.h"

namespace os {

class SpoolerSink final : public DeviceSink {
 public:
  SpoolerSink(UniqueFd input, pid_t pid) : input_(std::move(input)), pid_(pid) {}
  SpoolerSink(const SpoolerSink&) = delete;
  SpoolerSink& operator=(const SpoolerSink&) = delete;
  ~SpoolerSink() override { Close(); }
  bool Write(const char* bytes, std::size_t size) override;
  // Closes the spooler's input, which ends the job, and waits for the spooler to finish.
  bool Close() override;

 private:
  UniqueFd input_;
  pid_t pid_;
};

// Starts the program without a shell, as `program -t title` (just `program` with no title), its
// standard output discarded (it reports the job there) and its standard error kept. Null, with
// errno set, when it cannot be started.
std::unique_ptr<DeviceSink> StartSpooler(const std::string& program, const std::string& title);

}  // namespace os
