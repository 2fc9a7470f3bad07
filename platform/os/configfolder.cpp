/*
 * Finds the user's folders from the environment, with the password database and then the root as
 * fallbacks, and creates private folders from the topmost missing parent down.
 */
#include "platform/os/configfolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace os {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    return pw->pw_dir;
  }
  return "/";
}

std::filesystem::path UserConfigFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    return config;
  }
  return HomeFolder() / ".config";
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::filesystem::path parent = folder.parent_path();
  // The recursion ends at an existing folder, at the root, which is its own parent, or at the
  // empty parent of a relative name.
  if (!parent.empty() && parent != folder && !MakePrivateFolder(parent)) return false;
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  // Another process may have created the folder since the first stat; that counts as success if it
  // is a directory.
  return errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace os
