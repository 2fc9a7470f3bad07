/*
 * Formats trace lines and writes them to a descriptor, asking poll for room before each write.
 * WriteTraceLine feeds one TraceOutput shared by the process, whose mutex keeps lines from
 * different threads apart. Write settles the count of dropped lines before it tries the new one.
 */
#include "platform/os/traceoutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/os/sigpipeguard.h"

void WriteTraceLine(PCSZ format, ...) {
  static os::TraceOutput output(STDOUT_FILENO);
  std::va_list args;
  va_start(args, format);
  // The measuring call uses up args, so the call that formats needs its own copy.
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    // The extra byte holds the null that vsnprintf adds; it is popped again before the write.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    text.pop_back();
    output.Write(text);
  }
  va_end(again);
}

namespace os {

void TraceOutput::Write(std::string_view text) {
  std::lock_guard lock(mutex_);
  if (dropped_ > 0) {
    char notice[64];
    const int length = std::snprintf(notice, sizeof notice, "%lu trace lines dropped\n", dropped_);
    if (!WriteAtOnce(std::string_view(notice, static_cast<std::size_t>(length)))) {
      // Without its notice the new line is dropped too, so a count of 3 becomes 4.
      ++dropped_;
      return;
    }
    dropped_ = 0;
  }
  if (!WriteAtOnce(text)) ++dropped_;
}

unsigned long TraceOutput::Dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

// Writes only while the descriptor reports room. A pipe takes a text of up to PIPE_BUF bytes
// whole or not at all, so trace lines are never torn there.
bool TraceOutput::WriteAtOnce(std::string_view text) {
  SigpipeGuard guard;
  while (!text.empty()) {
    pollfd ready{fd_, POLLOUT, 0};
    // A timeout of 0 makes poll answer at once.
    const int polled = ::poll(&ready, 1, 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled != 1 || (ready.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 ||
        (ready.revents & POLLOUT) == 0)
      return false;
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace os
