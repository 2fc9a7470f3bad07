#pragma once
// Where the program keeps what outlives a run but is no setting (recovery copies, backups of files
// written in place): $XDG_STATE_HOME/tessary, or
// ~/.local/state/tessary when that is unset, empty or not an absolute path.

#include <filesystem>

namespace os {

// The folder's path; it may not exist yet (MakePrivateFolder creates it).
std::filesystem::path StateFolder();

}  // namespace os
