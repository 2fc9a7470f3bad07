#include "cards-cli/io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cards-cli/report.h"
#include "platform/os/atomicfile.h"

namespace cardscli {

std::string ReadInput(const std::string& path) {
  std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw Problem(path + ": cannot be read: " + std::strerror(errno));
  std::string bytes;
  char chunk[65536];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.append(chunk, n);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (file != stdin) std::fclose(file);
  if (failed) throw Problem(Shown(path) + ": cannot be read: " + std::strerror(error));
  return bytes;
}

void WriteOutput(const std::string& path, std::string_view bytes) {
  if (path == "-") {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
      throw Problem(std::string("standard output: cannot be written: ") + std::strerror(errno));
    return;
  }
  errno = 0;
  if (!os::ReplaceFileAtomically(path, bytes, 0666))
    throw Problem(path + ": cannot be written: " + std::strerror(errno != 0 ? errno : EIO));
}

std::string Shown(const std::string& path) {
  return path == "-" ? "standard input" : path;
}

}  // namespace cardscli
