#pragma once
// How a regular file opened for writing gets its new contents when the handle is closed.
//
// Replaced (the crash-safe way, taken whenever it keeps what the file is): the new contents go
// to a hidden copy in the file's folder, which gets the file's owner, group, permissions and
// extended attributes, is flushed and is renamed over the file. A file that did not exist is
// made only by that last step, linked in under its name, so a kill or a full disk never leaves a
// torn, empty or untagged file there. Copies left by a save that was killed are removed by the
// next save of the same name, whether the file exists by then or not; a copy a running save holds
// locked stays.
//
// Written in place, when replacing would change the file or cannot be done: the file has more
// than one link (a replacement would split them), the copy cannot be given the file's owner or
// group (another user's file, or a group the saver is not in), or the folder refuses a new file
// although the file may be written. The new contents are gathered in memory; closing takes a
// flushed backup copy first (hidden beside the file, or in the state folder when the folder
// takes none), writes the file over, flushes it and removes the backup. A failed write is undone
// from the backup; when no backup can be taken the file is not written.

#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/os/newversion.h"
#include "platform/os/opentarget.h"

namespace os {

// What the new version starts with and how closing makes it the file's.
struct VersionRequest {
  int access;         // O_WRONLY or O_RDWR
  mode_t createMode;  // for a file that is new
  bool truncate;      // starts empty, then cbFile zero bytes
  ULONG cbFile;
};

// Prepares the new version of `target` as `opened` found it (`original` its status when it
// exists). *changed tells whether closing makes it the file's even when nothing is written.
APIRET PrepareNewVersion(const std::string& target, OpenedTarget& opened,
                         const struct stat* original, const VersionRequest& request,
                         std::unique_ptr<NewVersion>* out, bool* changed);

}  // namespace os
