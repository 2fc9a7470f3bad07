#pragma once
// The program keeps every text in code page 437; what leaves it for the rest of the system (a
// print job, a spooler's argument) is UTF-8.

#include <string>
#include <string_view>

namespace os {

// Each byte as its UTF-8 character, by glibc's iconv table for "IBM437"; a byte iconv cannot map
// becomes U+FFFD.
std::string Utf8FromCp437(std::string_view bytes);

}  // namespace os
