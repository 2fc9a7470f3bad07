#pragma once
// One open file handle: a file read and written in place, or a regular file opened for writing
// whose new contents go to a new version that closing makes the file's.

#include <sys/stat.h>

#include <memory>
#include <mutex>

#include "platform/os/newversion.h"
#include "platform/os/os2def.h"
#include "platform/os/uniquefd.h"

namespace os {

class OpenFile {
 public:
  // What the handle may do, whatever its descriptor allows.
  struct Access {
    bool read;
    bool write;
  };

  OpenFile(UniqueFd direct, Access access);
  // `changed` says whether closing makes the version the file's even when nothing is written.
  OpenFile(std::unique_ptr<NewVersion> version, Access access, bool changed);

  APIRET Read(void* buffer, ULONG cb, ULONG* actual);
  APIRET Write(const void* buffer, ULONG cb, ULONG* actual);
  APIRET Close();
  // The status of what the handle reads or writes. Returns 0 or an errno value.
  int Stat(struct stat* st);

 private:
  int Fd() const;

  std::mutex mutex_;
  Access access_;
  UniqueFd direct_;
  std::unique_ptr<NewVersion> version_;
  bool changed_ = false;
  bool written_ = false;
  // The first failed or short write on a version: the file then never gets it.
  APIRET failure_ = NO_ERROR;
};

}  // namespace os
