#pragma once
// Where the user's configuration lives: $XDG_CONFIG_HOME, or ~/.config when that is unset, empty
// or not an absolute path.

#include <filesystem>

namespace os {

// $HOME when it is an absolute path, else the user's home from the password database, else "/".
std::filesystem::path HomeFolder();

std::filesystem::path UserConfigFolder();
// $HOME when it is an absolute path, otherwise the user's home from the password file, or "/".
std::filesystem::path HomeFolder();

// Creates the folder and any missing parents, each new one readable by its owner only. True when
// the folder exists afterwards.
bool MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace os
