#pragma once
// The advisory lock by which each running copy of the program tells the others which file it has
// open. The system drops it with the process however it ends, so a crash leaves nothing behind.

namespace os {

enum class OpenFileLock {
  kHeld,           // this process now holds the file's lock
  kHeldElsewhere,  // another process holds it
  kUnavailable,    // the file or its file system takes no lock; nothing can be told
};

// Locks the file at `path` (links followed) in place of the file locked before, if any.
OpenFileLock LockOpenFile(const char* path);
// Gives up the lock held, if any.
void UnlockOpenFile();

}  // namespace os
