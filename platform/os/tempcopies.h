#pragma once
// The hidden copies a save writes beside a file, ".NAME.<12 hex digits>.tmp". The save that
// writes one holds an advisory lock on it, so a copy nobody holds is left over from a save that
// was killed and may go. The lock tells that where a copy's age cannot: a save stalled on a slow
// disk may hold an old copy, while the system drops a killed save's lock the moment it ends.

#include <string>

namespace os {

// A fresh name of the pattern for the file named `targetName`; a later save never picks the name
// of a copy still there. A backup copy has the suffix ".bak" instead and is never cleaned up.
std::string FreshCopyName(const std::string& targetName, const char* suffix = ".tmp");
// Whether `name` follows the pattern for `targetName`.
bool IsCopyNameOf(const std::string& name, const std::string& targetName);
// Takes the lock that marks the copy open as in use. False when another save holds it, or when a
// named copy lost its name to a clean-up before the lock was taken: the caller then picks another.
bool ClaimCopy(int fd, bool named);
// Removes the copies for `targetName` in the folder `folderFd` that no running save holds.
void RemoveStaleCopies(int folderFd, const std::string& targetName);

}  // namespace os
