/*
 * Turns a stat result into a comparable identity, reached either by path or through the handle
 * table, so that both kinds can be compared with ==.
 */
#include "platform/os/fileidentity.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/os/filetable.h"

namespace os {
namespace {

FileIdentity IdentityOf(const struct stat& st) {
  FileIdentity identity;
  identity.exists = true;
  identity.regular = S_ISREG(st.st_mode);
  identity.device = st.st_dev;
  identity.inode = st.st_ino;
  identity.size = st.st_size;
  identity.modifiedSeconds = st.st_mtim.tv_sec;
  identity.modifiedNanoseconds = st.st_mtim.tv_nsec;
  return identity;
}

}  // namespace

int IdentityOfPath(PCSZ path, FileIdentity* identity) {
  struct stat st {};
  if (::stat(path, &st) != 0) {
    *identity = FileIdentity{};
    return errno == ENOENT ? 0 : errno;
  }
  *identity = IdentityOf(st);
  return 0;
}

APIRET IdentityOfHandle(HFILE file, FileIdentity* identity) {
  // The shared pointer keeps the file object alive through Stat even when another thread takes the
  // handle out of the table meanwhile.
  const auto open = FileTable::Instance().Find(file);
  if (!open) return ERROR_INVALID_HANDLE;
  struct stat st {};
  if (open->Stat(&st) != 0) return ERROR_INVALID_HANDLE;
  *identity = IdentityOf(st);
  return NO_ERROR;
}

}  // namespace os
