#pragma once
// A file's type: a file is of a type when its .TYPE extended attribute holds that type as an
// EAT_ASCII value (type word, length word, the text), compared byte for byte.

#include <string>

namespace os {

// False as well for a file that cannot be read or has no such attribute.
bool PathHasType(const std::string& path, const std::string& type);

}  // namespace os
