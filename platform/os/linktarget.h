#pragma once
// Following the symbolic links that a path names, so that a file can be replaced behind its link.

#include <string>

namespace os {

// Sets *target to the path the chain of symbolic links ending at `path` finally names (`path`
// itself when it is no link, also when nothing exists there). Returns 0 or an errno value.
int ResolveLinkTarget(const std::string& path, std::string* target);

// The folder part of a path ("." when it has none) and the name within it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

}  // namespace os
