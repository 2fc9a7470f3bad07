#pragma once
// An advisory lock on a file held for as long as the object lives. The kernel drops it when the
// process ends in any way, so a lock that can be taken tells that its last holder is gone.

#include <filesystem>
#include <optional>

#include "platform/os/uniquefd.h"

namespace os {

class FileLock {
 public:
  // Takes the lock without waiting, creating the file (mode 0600) when it is missing and
  // `create` is set. Nothing when another holds it or the file cannot be opened.
  static std::optional<FileLock> TryTake(const std::filesystem::path& path, bool create);

  FileLock(FileLock&&) = default;
  FileLock& operator=(FileLock&&) = default;

  // Removes the file while the lock is still held, so that nobody takes a lock on a name that
  // is about to go, then lets the lock go.
  void RemoveAndRelease();

 private:
  FileLock(std::filesystem::path path, UniqueFd fd) : path_(std::move(path)), fd_(std::move(fd)) {}

  std::filesystem::path path_;
  UniqueFd fd_;
};

}  // namespace os
