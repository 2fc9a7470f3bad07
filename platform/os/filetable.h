#pragma once
// The process's open file handles. Handle numbers are not reused until their counter wraps, so a
// stale or made-up handle is recognised instead of reaching another file.

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/os/openfile.h"

namespace os {

class FileTable {
 public:
  static FileTable& Instance();

  HFILE Add(std::shared_ptr<OpenFile> file);
  std::shared_ptr<OpenFile> Find(HFILE handle) const;
  // Removes the handle and hands back its file, or nullptr when there is no such handle.
  std::shared_ptr<OpenFile> Take(HFILE handle);

 private:
  mutable std::mutex mutex_;
  std::unordered_map<HFILE, std::shared_ptr<OpenFile>> files_;
  HFILE next_ = 1;
};

}  // namespace os
