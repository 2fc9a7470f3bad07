#pragma once
// The flushed copy of a file taken before it is written in place: hidden beside the file when
// its folder takes one, otherwise in the program's state folder.

#include <string>

#include "platform/os/uniquefd.h"

namespace os {

class BackupCopy {
 public:
  BackupCopy() = default;
  BackupCopy(const BackupCopy&) = delete;
  BackupCopy& operator=(const BackupCopy&) = delete;
  // Whatever happened, a backup still taken stays: it may be the only whole copy.
  ~BackupCopy() = default;

  // Copies the contents and attributes of `from`, the file at `target`. Returns 0 or an errno.
  int Take(const std::string& target, int from);
  int Fd() const { return file_.Get(); }
  const std::string& Path() const { return path_; }
  // Removes the backup once the file it saved is whole again.
  void Remove();

 private:
  int TakeIn(const std::string& folder, const std::string& name, int from);

  UniqueFd file_;
  std::string path_;
};

}  // namespace os
