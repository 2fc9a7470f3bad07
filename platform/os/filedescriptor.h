#pragma once
// An owned POSIX file descriptor, closed when it goes out of scope.

namespace tessary::os {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  explicit operator bool() const noexcept { return fd_ >= 0; }
  int get() const noexcept { return fd_; }
  int release() noexcept;
  // Closes now; false when closing reported an error (for a written file: the data may be lost).
  bool close() noexcept;

 private:
  int fd_;
};

}  // namespace tessary::os
