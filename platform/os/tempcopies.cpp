/*
 * Names, recognises, locks and clears the hidden copies a save writes beside its target.
 * FreshCopyName and IsCopyNameOf build on the same prefix and digit count, so the clean-up finds
 * what a save named. ClaimCopy and RemoveStaleCopies try for the same exclusive flock without
 * waiting, and whichever comes second gives the copy up.
 */
#include "platform/os/tempcopies.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <random>

#include "platform/os/uniquefd.h"

namespace os {
namespace {

// Leaves room for the prefix and suffix within the usual 255-byte limit on a name.
constexpr std::size_t kMaxStem = 200;
constexpr std::size_t kDigitCount = 12;
constexpr char kDigits[] = "0123456789abcdef";
constexpr char kSuffix[] = ".tmp";

std::string Prefix(const std::string& targetName) {
  return "." + targetName.substr(0, kMaxStem) + ".";
}

}  // namespace

std::string FreshCopyName(const std::string& targetName, const char* suffix) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string name = Prefix(targetName);
  std::uint64_t bits = random();
  // Takes four bits a digit, so 12 digits use 48 of the 64 random bits.
  for (std::size_t i = 0; i < kDigitCount; ++i, bits >>= 4)
    name += kDigits[bits & 15u];
  return name + suffix;
}

bool IsCopyNameOf(const std::string& name, const std::string& targetName) {
  const std::string prefix = Prefix(targetName);
  const std::size_t suffixSize = sizeof kSuffix - 1;
  // Checked first so that the positions below stay in range; for "a.txt" the length is 7 + 12 + 4
  // = 23.
  if (name.size() != prefix.size() + kDigitCount + suffixSize) return false;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - suffixSize, suffixSize, kSuffix) != 0) return false;
  const std::string digits = name.substr(prefix.size(), kDigitCount);
  return digits.find_first_not_of(kDigits) == std::string::npos;
}

bool ClaimCopy(int fd, bool named) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
  struct stat st {};
  // A clean-up may unlink the name between the caller's open and this lock, which leaves a link
  // count of 0.
  return !named || (::fstat(fd, &st) == 0 && st.st_nlink > 0);
}

void RemoveStaleCopies(int folderFd, const std::string& targetName) {
  // A descriptor of its own, since closedir closes it; the caller's folderFd stays open.
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* folder = ::fdopendir(listFd);
  if (folder == nullptr) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!IsCopyNameOf(name, targetName)) continue;
    const UniqueFd copy(
        ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!copy.Valid() || ::fstat(copy.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Held while it goes, so that a save just starting on this name sees it gone and moves on.
    if (::flock(copy.Get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(folderFd, name.c_str(), 0);
  }
  ::closedir(folder);
}

}  // namespace os
