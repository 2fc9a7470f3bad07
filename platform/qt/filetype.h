#pragma once
// Whether a file's .TYPE extended attribute holds a type (the file dialog's type filter).

#include <string>

namespace pm::qt {

bool FileHasType(const std::string& path, const std::string& type);

}  // namespace pm::qt
