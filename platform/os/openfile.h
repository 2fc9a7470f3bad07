#pragma once
// One open file handle: a file read and written in place, or a regular file opened for writing
// whose new contents go to a replacement that closing puts in its place.

#include <memory>
#include <mutex>

#include "platform/os/os2def.h"
#include "platform/os/replacementfile.h"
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
  // `changed` says whether closing replaces the file even when nothing is written.
  OpenFile(std::unique_ptr<ReplacementFile> replacement, Access access, bool changed);

  APIRET Read(void* buffer, ULONG cb, ULONG* actual);
  APIRET Write(const void* buffer, ULONG cb, ULONG* actual);
  APIRET Close();

 private:
  int Fd() const;

  std::mutex mutex_;
  Access access_;
  UniqueFd direct_;
  std::unique_ptr<ReplacementFile> replacement_;
  bool changed_ = false;
  // The first failed or short write on a replacement: the file is then never replaced.
  APIRET failure_ = NO_ERROR;
};

}  // namespace os
