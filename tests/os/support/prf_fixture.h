#pragma once
// A private configuration folder for each profile test, named by XDG_CONFIG_HOME.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/prf.h"
#include "tests/support/scratchdir.h"

class ProfileTest : public testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1); }

  std::filesystem::path ProfileFile() const { return root_ / "tessary" / "profile.ini"; }

  std::string FileText() const {
    std::ifstream in(ProfileFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void WriteFileText(const std::string& text) const {
    std::filesystem::create_directories(ProfileFile().parent_path());
    std::ofstream(ProfileFile(), std::ios::binary) << text;
  }

  static BOOL Write(PCSZ app, PCSZ key, const std::vector<unsigned char>& value) {
    // Null data would remove the key, so an empty value is written from a real address.
    static const unsigned char none = 0;
    return PrfWriteProfileData(HINI_USERPROFILE, app, key, value.empty() ? &none : value.data(),
                               static_cast<ULONG>(value.size()));
  }

  // The whole value, or nothing when the key cannot be read.
  static std::optional<std::vector<unsigned char>> Read(PCSZ app, PCSZ key) {
    ULONG size = 0;
    if (!PrfQueryProfileSize(HINI_USERPROFILE, app, key, &size)) return std::nullopt;
    std::vector<unsigned char> value(size);
    ULONG delivered = size;
    if (!PrfQueryProfileData(HINI_USERPROFILE, app, key, value.data(), &delivered)) {
      return std::nullopt;
    }
    if (delivered != size) return std::nullopt;
    return value;
  }

  tessary::testing::ScratchDir folder_;
  std::filesystem::path root_ = folder_.Root();
};

// Bytes that include NULs and every byte value.
inline std::vector<unsigned char> Pattern(std::size_t size, unsigned seed = 0) {
  std::vector<unsigned char> v(size);
  for (std::size_t i = 0; i < size; ++i)
    v[i] = static_cast<unsigned char>((i * 7 + seed) % 256);
  return v;
}
