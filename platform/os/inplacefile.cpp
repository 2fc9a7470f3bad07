#include "platform/os/inplacefile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/os/backupcopy.h"
#include "platform/os/extattr.h"
#include "platform/os/faulthook.h"
#include "platform/os/filecopy.h"

namespace os {

int InPlaceFile::Create(const std::string& target, UniqueFd writer, UniqueFd reader) {
  target_ = target;
  writer_ = std::move(writer);
  reader_ = std::move(reader);
  scratch_.Reset(::memfd_create("tessary-version", MFD_CLOEXEC));
  return scratch_.Valid() ? 0 : errno;
}

APIRET InPlaceFile::SetAttributes(const FEA2LIST* list, ULONG* oError) {
  if (const APIRET rc = CheckAttributeList(list, oError); rc != NO_ERROR) return rc;
  const auto* bytes = reinterpret_cast<const BYTE*>(list);
  attributes_.assign(bytes, bytes + list->cbList);
  return NO_ERROR;
}

// Makes the file hold exactly what `from` holds, flushed.
int InPlaceFile::WriteOver(int from) {
  struct stat st {};
  if (::fstat(from, &st) != 0) return errno;
  if (::lseek(writer_.Get(), 0, SEEK_SET) < 0) return errno;
  if (const int err = CopyContents(from, writer_.Get()); err != 0) return err;
  if (::ftruncate(writer_.Get(), st.st_size) != 0) return errno;
  return 0;
}

int InPlaceFile::Commit() {
  BackupCopy backup;
  if (const int err = backup.Take(target_, ReaderFd()); err != 0) return err;
  int err = EnterStep(FileStep::kInPlaceWrite);
  if (err == 0) err = WriteOver(scratch_.Get());
  if (err == 0 && !attributes_.empty()) {
    ULONG oError = 0;
    const APIRET rc = SetAttributeList(
        {nullptr, writer_.Get()}, reinterpret_cast<const FEA2LIST*>(attributes_.data()), &oError);
    // A file system without attributes keeps the file as it is, written but untagged.
    if (rc != NO_ERROR && rc != ERROR_EAS_NOT_SUPPORTED) err = EIO;
  }
  if (err == 0) err = EnterStep(FileStep::kInPlaceFlush);
  if (err == 0 && ::fsync(writer_.Get()) != 0) err = errno;
  if (err == 0) {
    backup.Remove();
    return 0;
  }
  // The file may be torn: it gets its old contents back, and keeps the backup if it cannot.
  if (WriteOver(backup.Fd()) == 0 && ::fsync(writer_.Get()) == 0) backup.Remove();
  return err;
}

}  // namespace os
