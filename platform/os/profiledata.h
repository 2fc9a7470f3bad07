#pragma once
// The user profile in memory: applications, each holding keyed binary values. Names and values
// are bytes; names are compared byte for byte.

#include <map>
#include <string>
#include <vector>

namespace os {

using ProfileValue = std::vector<unsigned char>;
using ProfileKeys = std::map<std::string, ProfileValue>;
using ProfileData = std::map<std::string, ProfileKeys>;

}  // namespace os
