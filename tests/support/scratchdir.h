#pragma once
// A temporary folder for one test (removed with everything in it at the end), with helpers for
// the files in it. Every test that needs a folder of its own takes one of these.

#include <sys/xattr.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/filebytes.h"

namespace tessary::testing {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = ::testing::TempDir() + "tessary-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Root() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

  // The names the folder holds, hidden ones included.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Whether files here can carry user extended attributes.
  bool HasUserAttributes() const {
    const std::string probe = Path(".xattr-probe");
    std::ofstream(probe).put('x');
    const bool ok = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    std::filesystem::remove(probe);
    return ok;
  }

 private:
  std::string path_;
};

// The value of a user attribute, or nothing when the file lacks it.
inline std::optional<std::string> UserAttribute(const std::string& path, const std::string& name) {
  char buffer[1024];
  const ssize_t n = ::getxattr(path.c_str(), ("user." + name).c_str(), buffer, sizeof buffer);
  if (n < 0) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace tessary::testing
