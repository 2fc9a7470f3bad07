/*
 * Follows symbolic links one at a time with lstat and readlink until a path is no link, using
 * FolderOf to anchor relative links.
 */
#include "platform/os/linktarget.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace os {
namespace {

// The kernel's own limit on links followed in one lookup.
constexpr int kMaxLinks = 40;

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int ResolveLinkTarget(const std::string& path, std::string* target) {
  std::string current = path;
  std::array<char, PATH_MAX> buffer{};
  // A chain of 40 links still resolves, on the last round; one more, or a cycle, ends in ELOOP.
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    // On ENOENT st stays zeroed, so the missing path is no link and becomes the target.
    if (::lstat(current.c_str(), &st) != 0 && errno != ENOENT) return errno;
    if (!S_ISLNK(st.st_mode)) {
      *target = current;
      return 0;
    }
    const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
    if (n <= 0) return n < 0 ? errno : ENOENT;
    // readlink cuts silently, so a full buffer may hold only part of the link.
    if (static_cast<std::size_t>(n) == buffer.size()) return ENAMETOOLONG;
    const std::string link(buffer.data(), static_cast<std::size_t>(n));
    // Relative links start from the link's folder: /a/b naming c gives /a/c.
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  return ELOOP;
}

}  // namespace os
