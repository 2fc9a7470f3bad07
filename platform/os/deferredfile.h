#pragma once
// A file whose contents are written in the background, atomically, so that the caller never
// waits for the disk: the newest contents handed over win, older ones not yet written are
// dropped. Its thread sleeps without a timeout while there is nothing to write.

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace os {

class DeferredFile {
 public:
  DeferredFile() = default;
  ~DeferredFile();
  DeferredFile(const DeferredFile&) = delete;
  DeferredFile& operator=(const DeferredFile&) = delete;

  // The file the next contents go to; what was pending for another path is dropped.
  void SetPath(const std::filesystem::path& path, mode_t mode);
  // Queues the contents for writing.
  void Store(std::string contents);
  // Drops what is pending, waits for a write under way and removes the file.
  void Remove();
  // Writes what is pending on the calling thread, or waits for the write under way. True when the
  // last contents handed over are in the file.
  bool Flush();

 private:
  void Run();
  // Called with the lock held; writes the pending contents with the lock released.
  bool WritePending(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::filesystem::path path_;
  mode_t mode_ = 0600;
  std::optional<std::string> pending_;
  bool writing_ = false;
  bool lastWriteFailed_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started by the first Store
};

}  // namespace os
