/*
 * Replaces a file's contents by way of a ReplacementFile: resolve the link, create, write
 * everything, commit. A failing step stops the chain and returns false.
 */
#include "platform/os/atomicfile.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/faulthook.h"
#include "platform/os/linktarget.h"
#include "platform/os/replacementfile.h"

namespace os {
namespace {

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n =
        AtStep(FileStep::kWrite, [&] { return ::write(fd, contents.data(), contents.size()); });
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than offered: after 4 of 10, the next round offers the other 6.
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents,
                           mode_t mode) {
  // A file the user keeps behind a symbolic link is replaced where the link points.
  std::string target;
  if (ResolveLinkTarget(path.string(), &target) != 0) return false;
  ReplacementFile file;
  // The order matters: commit is reached only once all the contents are written.
  return file.Create(target, mode) == 0 && WriteAll(file.Fd(), contents) && file.Commit() == 0;
}

}  // namespace os
