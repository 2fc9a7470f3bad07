/*
 * Store leaves the newest contents in one slot, and either the background thread or a caller of
 * Flush takes them out and writes them. The writing flag stands in for the mutex during disk work,
 * so there is one write at a time while Store stays free to queue more.
 */
#include "platform/os/deferredfile.h"

#include <unistd.h>

#include "platform/os/atomicfile.h"

namespace os {

DeferredFile::~DeferredFile() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DeferredFile::SetPath(const std::filesystem::path& path, mode_t mode) {
  std::unique_lock lock(mutex_);
  // A write under way still goes to the old path; waiting means it is over when this returns.
  changed_.wait(lock, [this] { return !writing_; });
  pending_.reset();
  path_ = path;
  mode_ = mode;
}

void DeferredFile::Store(std::string contents) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(contents);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  changed_.notify_all();
}

void DeferredFile::Remove() {
  std::unique_lock lock(mutex_);
  // Cleared before the wait, so that the thread does not write these contents once the current
  // write ends.
  pending_.reset();
  changed_.wait(lock, [this] { return !writing_; });
  if (!path_.empty()) ::unlink(path_.c_str());
}

bool DeferredFile::Flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !writing_; });
  if (pending_) return WritePending(lock);
  return !lastWriteFailed_;
}

bool DeferredFile::WritePending(std::unique_lock<std::mutex>& lock) {
  const std::string contents = std::move(*pending_);
  pending_.reset();
  const std::filesystem::path path = path_;
  const mode_t mode = mode_;
  writing_ = true;
  lock.unlock();
  // With no path set the contents are dropped and count as a failed write.
  const bool written = !path.empty() && ReplaceFileAtomically(path, contents, mode);
  lock.lock();
  writing_ = false;
  lastWriteFailed_ = !written;
  changed_.notify_all();
  return written;
}

void DeferredFile::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || (pending_ && !writing_); });
    // Pending contents come before the stop flag, so the destructor's join also waits for the last
    // Store to be written.
    if (pending_ && !writing_) {
      WritePending(lock);
    } else if (stopping_) {
      return;
    }
  }
}

}  // namespace os
