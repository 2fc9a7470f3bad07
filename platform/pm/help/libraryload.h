#pragma once
// Finding and reading a help library file by the name a program gives.
//
// A name with a slash in it is a path, taken as it stands. A bare name is looked for in the
// folders of TESSARY_HELP_PATH (colon-separated) when that is set; otherwise beside the running
// executable (where the build tree puts it), then in the data folder chosen when the program was
// configured: first as seen from the executable's folder, so that a tree installed elsewhere
// finds its own, then at its configured place.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/pm/help/library.h"

namespace pm {

struct HelpLibraryLoad {
  std::shared_ptr<const HelpLibrary> library;  // null on failure
  ULONG error = 0;  // 0, HMERR_OPEN_LIB_FILE (not found or unreadable) or HMERR_READ_LIB_FILE
  std::string reason;
};

std::vector<std::filesystem::path> HelpLibraryFolders();
HelpLibraryLoad LoadHelpLibrary(const std::string& name);

}  // namespace pm
