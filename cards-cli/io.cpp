/*
 * Moves whole files as byte strings and turns a failed read or write into a Problem with the
 * system's error text. Output goes one of three ways: to standard output, straight into an
 * existing path that is no regular file, or by atomic replacement.
 */
#include "cards-cli/io.h"

#include <sys/stat.h>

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
  // fread gives 0 at the end and on an error alike; errno is kept because fclose may change it.
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (file != stdin) std::fclose(file);
  if (failed) throw Problem(Shown(path) + ": cannot be read: " + std::strerror(error));
  return bytes;
}

namespace {

void WriteStream(std::FILE* file, const std::string& name, std::string_view bytes) {
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may fail only when flushed, so fwrite's count alone does not prove success.
  const bool flushed = std::fflush(file) == 0;
  const int error = errno;
  // The close is tried even after a failed write, but its own error is thrown only when nothing
  // failed earlier.
  if (file != stdout && std::fclose(file) != 0 && wrote && flushed)
    throw Problem(name + ": cannot be written: " + std::strerror(errno));
  if (!wrote || !flushed) throw Problem(name + ": cannot be written: " + std::strerror(error));
}

}  // namespace

void WriteOutput(const std::string& path, std::string_view bytes) {
  if (path == "-") return WriteStream(stdout, "standard output", bytes);
  // A device or a pipe is written as it is; only a file is put in place whole.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw Problem(path + ": cannot be written: " + std::strerror(errno));
    return WriteStream(file, path, bytes);
  }
  // Clears what a failed stat left, such as ENOENT for a new file, so that it is not reported as
  // the cause.
  errno = 0;
  if (!os::ReplaceFileAtomically(path, bytes, 0666))
    throw Problem(path + ": cannot be written: " + std::strerror(errno != 0 ? errno : EIO));
}

std::string Shown(const std::string& path) {
  return path == "-" ? "standard input" : path;
}

}  // namespace cardscli
