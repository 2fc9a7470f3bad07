/*
 * Maps handle numbers to shared open files under one mutex, so a file found by one thread outlives
 * its removal by another.
 */
#include "platform/os/filetable.h"

#include <utility>

namespace os {

FileTable& FileTable::Instance() {
  static FileTable table;
  return table;
}

HFILE FileTable::Add(std::shared_ptr<OpenFile> file) {
  std::lock_guard lock(mutex_);
  // After four billion opens the numbers wrap; handles still open are skipped.
  while (next_ == NULLHANDLE || files_.count(next_) != 0)
    ++next_;
  // The counter is unsigned: 4294967295 is followed by 0, which the loop above steps over as
  // NULLHANDLE.
  const HFILE handle = next_++;
  files_.emplace(handle, std::move(file));
  return handle;
}

std::shared_ptr<OpenFile> FileTable::Find(HFILE handle) const {
  std::lock_guard lock(mutex_);
  const auto it = files_.find(handle);
  return it == files_.end() ? nullptr : it->second;
}

std::shared_ptr<OpenFile> FileTable::Take(HFILE handle) {
  std::lock_guard lock(mutex_);
  const auto it = files_.find(handle);
  if (it == files_.end()) return nullptr;
  // Moved out first, because erasing destroys the entry.
  auto file = std::move(it->second);
  files_.erase(it);
  return file;
}

}  // namespace os
