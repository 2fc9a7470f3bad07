#pragma once
// The program's diagnostic trace lines on standard output. Writing one never waits: a line the
// output cannot take at once (a pipe nobody reads, a terminal on hold, a reader gone) is dropped
// and counted, and the count goes out ahead of the next line that can be written.

#include <cstddef>
#include <mutex>
#include <string_view>

#include "platform/os/os2def.h"

// Formats one trace text as printf does and writes it to standard output.
void WriteTraceLine(PCSZ format, ...) __attribute__((format(printf, 1, 2)));

namespace os {

class TraceOutput {
 public:
  explicit TraceOutput(int fd) : fd_(fd) {}
  TraceOutput(const TraceOutput&) = delete;
  TraceOutput& operator=(const TraceOutput&) = delete;

  // Safe on any thread; returns without waiting whatever the descriptor is.
  void Write(std::string_view text);
  // Lines dropped since the last notice went out.
  unsigned long Dropped() const;

 private:
  bool WriteAtOnce(std::string_view text);

  const int fd_;
  mutable std::mutex mutex_;
  unsigned long dropped_ = 0;
};

}  // namespace os
