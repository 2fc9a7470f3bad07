/*
 * Copies contents and extended attributes between open descriptors. Contents go through a
 * fixed-size buffer and report the first error; attributes are copied one by one on a best-effort
 * basis. Writes and attribute changes pass through AtStep, so injected faults reach them too.
 */
#include "platform/os/filecopy.h"

#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/os/faulthook.h"

namespace os {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // write may accept fewer bytes than asked, so the loop advances by n and tries the rest.
    const ssize_t n = AtStep(FileStep::kWrite, [&] { return ::write(fd, data, size); });
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Reads a list or value whose size may change between asking and reading.
template <typename Query>
bool ReadSized(Query query, std::vector<char>* out) {
  // The first query asks for the size, the second fetches the data. ERANGE means it grew in
  // between, so it is asked again, three attempts in total.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = query(nullptr, 0);
    if (size < 0) return false;
    out->resize(static_cast<std::size_t>(size));
    const ssize_t got = query(out->data(), out->size());
    if (got >= 0) {
      out->resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

}  // namespace

int CopyContents(int from, int to) {
  std::vector<char> buffer(kChunk);
  off_t offset = 0;
  for (;;) {
    // pread takes an explicit offset and leaves the position of `from` unchanged for whoever else
    // uses the descriptor.
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    if (const int err = WriteAll(to, buffer.data(), static_cast<std::size_t>(n)); err != 0) {
      return err;
    }
    offset += n;
  }
  return ::lseek(to, 0, SEEK_SET) < 0 ? errno : 0;
}

void CopyExtendedAttributes(int from, int to) {
  std::vector<char> names;
  if (!ReadSized([from](char* b, std::size_t s) { return ::flistxattr(from, b, s); }, &names)) {
    return;
  }
  std::vector<char> value;
  // The names are packed and NUL-terminated: in "user.a" followed by "user.b", the second starts
  // at 6 + 1 = 7. strnlen keeps the scan inside the buffer.
  for (std::size_t at = 0; at < names.size();
       at += ::strnlen(names.data() + at, names.size() - at) + 1) {
    const char* name = names.data() + at;
    const auto get = [from, name](char* b, std::size_t s) { return ::fgetxattr(from, name, b, s); };
    if (ReadSized(get, &value)) {
      // The result is ignored on purpose, so an attribute that `to` refuses does not stop the ones
      // after it.
      AtStep(FileStep::kAttribute,
             [&] { return ::fsetxattr(to, name, value.data(), value.size(), 0); });
    }
  }
}

}  // namespace os
