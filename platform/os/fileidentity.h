#pragma once
// What tells one version of a file from another: a file replaced, rewritten or put back by
// another program has another identity, so a save can notice it was changed behind its back.

#include "platform/os/os2def.h"

namespace os {

struct FileIdentity {
  bool exists = false;
  bool regular = false;  // a regular file, no folder, device or pipe
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path`, links followed; a name where nothing is gives one that
// does not exist. Returns 0 or the errno of another failure.
int IdentityOfPath(PCSZ path, FileIdentity* identity);
// The identity of the file a handle has open for reading.
APIRET IdentityOfHandle(HFILE file, FileIdentity* identity);

}  // namespace os
