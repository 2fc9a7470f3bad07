#pragma once
// A file's type: a file is of a type when its .TYPE extended attribute holds that type as an
// EAT_ASCII value (type word, length word, the text), compared byte for byte, or when the
// program's own test for the type knows the file by its contents (a copy that lost its
// attribute).

#include <string>

namespace os {

// The attribute alone; false as well for a file that cannot be read or has no such attribute.
bool AttributeHasType(const std::string& path, const std::string& type);
// The attribute, or else the type's content test.
bool PathHasType(const std::string& path, const std::string& type);

// Whether a file's contents are of the type; the program that owns the type hands it over.
using TypeContentTest = bool (*)(const char* path);
// One test per type; nullptr removes it.
void SetTypeContentTest(const std::string& type, TypeContentTest test);

}  // namespace os
