/*
 * Turns a library name into a parsed library: find the file, check its size, read its bytes, parse
 * them. A failure ends the load at that stage with an error code and a reason and leaves the
 * library pointer null, which is what callers test.
 */
#include "platform/pm/help/libraryload.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/pm/pmhelp.h"

namespace pm {
namespace {

std::filesystem::path Executable() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe;
}

std::filesystem::path Locate(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  for (const std::filesystem::path& folder : HelpLibraryFolders()) {
    std::error_code ec;
    const std::filesystem::path candidate = folder / name;
    // With the error code passed, a missing folder counts as no match instead of throwing, and the
    // search goes on. The first match wins.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace

std::vector<std::filesystem::path> HelpLibraryFolders() {
  std::vector<std::filesystem::path> folders;
  // When set, the variable replaces the default folders. Set but empty, it gives no folders, so no
  // bare name is found.
  if (const char* path = std::getenv("TESSARY_HELP_PATH")) {
    std::string_view rest(path);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // Empty entries are skipped: "/a::/b" gives /a and /b, not the current folder.
      if (colon != 0) folders.emplace_back(rest.substr(0, colon));
      rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return folders;
  }
  const std::filesystem::path exe = Executable();
  if (!exe.empty()) {
    folders.push_back(exe.parent_path());
    folders.push_back(exe.parent_path() / TESSARY_DATA_DIR_FROM_BINDIR);
  }
  folders.emplace_back(TESSARY_DATA_DIR);
  return folders;
}

HelpLibraryLoad LoadHelpLibrary(const std::string& name) {
  HelpLibraryLoad load;
  const std::filesystem::path path = Locate(name);
  std::ifstream in;
  if (!path.empty()) in.open(path, std::ios::binary);
  if (path.empty() || !in) {
    load.error = HMERR_OPEN_LIB_FILE;
    load.reason = "help library " + name + " not found";
    return load;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Checked before reading, so that an oversized file is not pulled into memory first.
  if (ec || size > kMaxHelpLibraryBytes) {
    load.error = HMERR_READ_LIB_FILE;
    load.reason = path.string() + ": cannot be read as a help library";
    return load;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    load.error = HMERR_READ_LIB_FILE;
    load.reason = path.string() + ": read error";
    return load;
  }
  std::string why;
  auto library = HelpLibrary::Parse(bytes.str(), &why);
  if (!library) {
    load.error = HMERR_READ_LIB_FILE;
    load.reason = path.string() + ": " + why;
    return load;
  }
  load.library = std::make_shared<const HelpLibrary>(std::move(*library));
  return load;
}

}  // namespace pm
