#pragma once
// Replacing a file so that a crash, a kill or a full disk leaves either the old file or the new
// one, never a torn one.

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace os {

// Writes the contents to a new file in the same folder, with the mode, flushes it to the disk
// and puts it in the path's place. False, with the old file untouched, when any step fails.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents,
                           mode_t mode);

}  // namespace os
