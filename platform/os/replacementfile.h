#pragma once
// A new version of a file, written beside it and put in its place in one step, so that the file
// is at every moment either wholly old or wholly new.

#include <sys/types.h>

#include <string>

#include "platform/os/uniquefd.h"

namespace os {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // A copy that was never committed leaves nothing behind.
  ~ReplacementFile();

  // Makes the empty copy for `target`, a path whose last part is no symbolic link, with
  // permissions `mode`. Returns 0 or an errno value.
  int Create(const std::string& target, mode_t mode);
  int Fd() const { return file_.Get(); }
  // Flushes the copy and puts it in the target's place. Returns 0 or an errno value; after a
  // failure the target is as it was.
  int Commit();

 private:
  int GiveName();

  UniqueFd folder_;
  UniqueFd file_;
  std::string targetName_;
  std::string tempName_;  // empty while the copy has no name in the folder
};

}  // namespace os
