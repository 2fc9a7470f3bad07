#pragma once
// The text form of the user profile file. It reads like an INI file so that a person can inspect
// it, yet holds any bytes:
//
//   ; Tessary user profile, version 1
//   [TESSARY]
//   Version = e8030000
//
// Values are their bytes in hexadecimal; in names, bytes outside printable ASCII and the
// characters % [ ] = ; # are written as %XX. The first line identifies the format.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/profiledata.h"

namespace os {

// Far more than the program ever stores; a larger file or text is damaged, never read whole.
inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;

std::string FormatProfile(const ProfileData& data);

// Nothing when the text is not a complete profile in this form or is larger than
// kMaxProfileBytes. Lines may end in CR LF, as an editor on another system leaves them.
std::optional<ProfileData> ParseProfile(std::string_view text);

}  // namespace os
