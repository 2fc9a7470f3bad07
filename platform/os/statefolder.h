#pragma once
// Where the program keeps what it must not lose but the user does not edit: backup copies of
// files being written in place. $XDG_STATE_HOME/tessary, or ~/.local/state/tessary when
// XDG_STATE_HOME is unset, empty or not an absolute path.

#include <filesystem>

namespace os {

std::filesystem::path StateFolder();

}  // namespace os
