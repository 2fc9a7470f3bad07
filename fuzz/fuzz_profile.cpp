// Any bytes as the user profile's text: what is read is written back as a text that reads the
// same, and that text is written again byte for byte.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/require.h"
#include "platform/os/profileformat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = os::ParseProfile(text);
  if (!parsed) return 0;
  const std::string written = os::FormatProfile(*parsed);
  const auto again = os::ParseProfile(written);
  // The form the program writes spaces out every line; where that outgrows the limit the store
  // refuses to write it, so there is nothing to read back.
  if (written.size() > os::kMaxProfileBytes) return 0;
  Require(again.has_value() && *again == *parsed);
  Require(os::FormatProfile(*again) == written);
  return 0;
}
