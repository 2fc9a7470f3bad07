#include "platform/os/savepath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/errnomap.h"
#include "platform/os/filecopy.h"
#include "platform/os/inplacefile.h"
#include "platform/os/linktarget.h"
#include "platform/os/replacementfile.h"
#include "platform/os/tempcopies.h"

namespace os {
namespace {

bool FolderRefuses(int err) {
  return err == EACCES || err == EPERM || err == EROFS;
}

// A descriptor that reads the file `opened` has open, which a write-only open cannot: *fd is
// `opened`'s own or the one put in *reader.
APIRET OpenReader(const std::string& target, const OpenedTarget& opened, int access,
                  UniqueFd* reader, int* fd) {
  if (access == O_RDWR) {
    *fd = opened.fd.Get();
    return NO_ERROR;
  }
  reader->Reset(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!reader->Valid()) return ApiretFromErrno(errno, ERROR_ACCESS_DENIED);
  struct stat a {};
  struct stat b {};
  if (::fstat(opened.fd.Get(), &a) != 0 || ::fstat(reader->Get(), &b) != 0 ||
      a.st_dev != b.st_dev || a.st_ino != b.st_ino) {
    return ERROR_ACCESS_DENIED;
  }
  *fd = reader->Get();
  return NO_ERROR;
}

void RemoveStaleCopiesOf(const std::string& target) {
  const UniqueFd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Valid()) RemoveStaleCopies(folder.Get(), NameOf(target));
}

APIRET PrepareNewFile(const std::string& target, const VersionRequest& request,
                      std::unique_ptr<NewVersion>* out) {
  auto copy = std::make_unique<ReplacementFile>();
  if (const int err = copy->CreateNew(target, request.createMode); err != 0) {
    return err == ENOENT ? ERROR_PATH_NOT_FOUND : ApiretFromErrno(err, ERROR_ACCESS_DENIED);
  }
  if (request.cbFile > 0 && ::ftruncate(copy->Fd(), request.cbFile) != 0) {
    return ApiretFromErrno(errno, ERROR_DISK_FULL);
  }
  *out = std::move(copy);
  return NO_ERROR;
}

}  // namespace

APIRET PrepareNewVersion(const std::string& target, OpenedTarget& opened,
                         const struct stat* original, const VersionRequest& request,
                         std::unique_ptr<NewVersion>* out, bool* changed) {
  // A save killed before a new file got its name leaves a named copy as well, where unnamed
  // files are not to be had, so the first save of the name clears them too.
  RemoveStaleCopiesOf(target);
  if (original == nullptr) {
    // Closing makes the file, written or not: the open said it was created.
    *changed = true;
    return PrepareNewFile(target, request, out);
  }
  std::unique_ptr<NewVersion> version;
  bool inPlace = original->st_nlink > 1;
  if (!inPlace) {
    auto copy = std::make_unique<ReplacementFile>();
    const int err = copy->Create(target, 0600);
    if (err == 0 && copy->TakeOwnership(*original)) {
      version = std::move(copy);
    } else if (err == 0 || FolderRefuses(err)) {
      inPlace = true;
    } else {
      return ApiretFromErrno(err, ERROR_ACCESS_DENIED);
    }
  }
  // The backup of a file written in place needs its contents even when the handle truncates it.
  UniqueFd reader;
  int from = -1;
  if (!request.truncate || inPlace) {
    if (const APIRET rc = OpenReader(target, opened, request.access, &reader, &from);
        rc != NO_ERROR) {
      return rc;
    }
  }
  if (inPlace) {
    auto overwrite = std::make_unique<InPlaceFile>();
    if (const int err = overwrite->Create(target, std::move(opened.fd), std::move(reader));
        err != 0) {
      return ApiretFromErrno(err, ERROR_NOT_ENOUGH_MEMORY);
    }
    version = std::move(overwrite);
  }

  *changed = request.truncate;
  if (request.truncate) {
    if (request.cbFile > 0) {
      if (::ftruncate(version->Fd(), request.cbFile) != 0) {
        return ApiretFromErrno(errno, ERROR_DISK_FULL);
      }
      *changed = true;
    }
  } else {
    if (const int err = CopyContents(from, version->Fd()); err != 0) {
      return ApiretFromErrno(err, ERROR_READ_FAULT);
    }
    // Attributes written in place stay on the file; only a replacement needs them copied.
    if (!inPlace) CopyExtendedAttributes(from, version->Fd());
  }
  *out = std::move(version);
  return NO_ERROR;
}

}  // namespace os
