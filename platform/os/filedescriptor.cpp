/*
 * Closing, move assignment and destruction all go through release(), which empties the object
 * before ::close runs, so a failed close is not retried on a number already reused.
 */
#include "platform/os/filedescriptor.h"

#include <unistd.h>

namespace tessary::os {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  close();
}

int FileDescriptor::release() noexcept {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool FileDescriptor::close() noexcept {
  if (fd_ < 0) return true;
  const int fd = release();
  return ::close(fd) == 0;
}

}  // namespace tessary::os
