#pragma once
// A new version of a file, written beside it and put in its place in one step, so that the file
// is at every moment either wholly old or wholly new. A new file appears at its name only then.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "platform/os/newversion.h"
#include "platform/os/uniquefd.h"

namespace os {

class ReplacementFile : public NewVersion {
 public:
  ReplacementFile() = default;
  ~ReplacementFile() override;

  // Makes the empty copy for `target`, a path whose last part is no symbolic link, with
  // permissions `mode`. Returns 0 or an errno value.
  int Create(const std::string& target, mode_t mode);
  // Makes the empty copy for a file that does not exist yet, with `createMode` as the process's
  // file-creation mask lets it be. Committing it gives it the name only if the name is still
  // free: a file made there in the meantime is never replaced.
  int CreateNew(const std::string& target, mode_t createMode);
  // Gives the copy the owner, group and permissions of the file it replaces. False when the copy
  // cannot have them all, so that replacing the file would change who may use it.
  bool TakeOwnership(const struct stat& original);

  int Fd() const override { return file_.Get(); }
  APIRET SetAttributes(const FEA2LIST* list, ULONG* oError) override;
  // Flushes the copy and puts it in the target's place.
  int Commit() override;

 private:
  int Open(const std::string& target, mode_t createMode);
  int GiveName();
  int LinkAsNewFile();

  UniqueFd folder_;
  UniqueFd file_;
  std::string targetName_;
  std::string tempName_;  // empty while the copy has no name in the folder
  bool newFile_ = false;
};

}  // namespace os
