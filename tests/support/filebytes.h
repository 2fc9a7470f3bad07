#pragma once
// A file's bytes, read or written whole.

#include <fstream>
#include <string>

namespace tessary::testing {

// Empty when the file cannot be read.
inline std::string ReadFileBytes(const std::string& path) {
  std::string bytes;
  std::ifstream in(path, std::ios::binary);
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  return bytes;
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace tessary::testing
