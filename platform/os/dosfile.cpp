#include "platform/os/dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/os/errnomap.h"
#include "platform/os/extattr.h"
#include "platform/os/faulthook.h"
#include "platform/os/filecopy.h"
#include "platform/os/filetable.h"
#include "platform/os/linktarget.h"
#include "platform/os/opentarget.h"
#include "platform/os/replacementfile.h"

using os::ApiretFromErrno;
using os::FileTable;
using os::OpenedTarget;
using os::OpenFile;
using os::ReplacementFile;
using os::UniqueFd;

namespace {

constexpr ULONG kAccessMask = 0x0007;

bool ValidActions(ULONG flags) {
  const ULONG ifExists = flags & 0x0Fu;
  const ULONG ifNew = flags & 0xF0u;
  // Failing in both cases could never open anything.
  return (flags & ~0xFFu) == 0 && ifExists <= OPEN_ACTION_REPLACE_IF_EXISTS &&
         (ifNew == OPEN_ACTION_FAIL_IF_NEW || ifNew == OPEN_ACTION_CREATE_IF_NEW) && flags != 0;
}

int AccessFlags(ULONG access) {
  if (access == OPEN_ACCESS_WRITEONLY) return O_WRONLY;
  if (access == OPEN_ACCESS_READWRITE) return O_RDWR;
  return O_RDONLY;
}

class CreatedFileGuard {
 public:
  explicit CreatedFileGuard(const char* path) : path_(path) {}
  CreatedFileGuard(const CreatedFileGuard&) = delete;
  CreatedFileGuard& operator=(const CreatedFileGuard&) = delete;
  ~CreatedFileGuard() {
    if (path_ != nullptr) ::unlink(path_);
  }
  void Keep() { path_ = nullptr; }

 private:
  const char* path_;
};

// A descriptor that reads the file `opened` has open, which a write-only open cannot.
APIRET ReaderOf(const std::string& target, const OpenedTarget& opened, int access, UniqueFd* reader,
                int* fd) {
  if (access == O_RDWR) {
    *fd = opened.fd.Get();
    return NO_ERROR;
  }
  reader->Reset(os::AtStep(os::FileStep::kOpen,
                           [&] { return ::open(target.c_str(), O_RDONLY | O_CLOEXEC); }));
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

// Fills the copy that a handle for writing works on: what the file holds now, unless the file
// was just created or is to be truncated, in which case it starts with cbFile zero bytes.
APIRET PrepareReplacement(ReplacementFile& replacement, const std::string& target,
                          const OpenedTarget& opened, int access, mode_t mode, bool truncate,
                          ULONG cbFile, bool* changed) {
  if (const int err = replacement.Create(target, mode); err != 0) {
    return ApiretFromErrno(err, ERROR_ACCESS_DENIED);
  }
  *changed = truncate;
  if (opened.created || truncate) {
    if (cbFile > 0) {
      if (::ftruncate(replacement.Fd(), cbFile) != 0) {
        return ApiretFromErrno(errno, ERROR_DISK_FULL);
      }
      *changed = true;
    }
    return NO_ERROR;
  }
  UniqueFd reader;
  int from = -1;
  if (const APIRET rc = ReaderOf(target, opened, access, &reader, &from); rc != NO_ERROR) {
    return rc;
  }
  if (const int err = os::CopyContents(from, replacement.Fd()); err != 0) {
    return ApiretFromErrno(err, ERROR_READ_FAULT);
  }
  os::CopyExtendedAttributes(from, replacement.Fd());
  return NO_ERROR;
}

APIRET OpenResolved(const std::string& target, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
                    ULONG fsOpenMode, PEAOP2 peaop2, std::shared_ptr<OpenFile>* file,
                    ULONG* action) {
  const int access = AccessFlags(fsOpenMode & kAccessMask);
  const OpenFile::Access allowed{access != O_WRONLY, access != O_RDONLY};
  const bool truncate = (fsOpenFlags & 0x0Fu) == OPEN_ACTION_REPLACE_IF_EXISTS;
  const mode_t createMode = (ulAttribute & FILE_READONLY) ? 0444 : 0666;
  OpenedTarget opened;
  if (const APIRET rc = os::OpenTarget(target, fsOpenFlags, access, createMode, &opened);
      rc != NO_ERROR) {
    return rc;
  }
  // A file this call created is taken away again if the open fails after all.
  CreatedFileGuard guard(opened.created ? target.c_str() : nullptr);
  struct stat st {};
  if (::fstat(opened.fd.Get(), &st) != 0) return ApiretFromErrno(errno, ERROR_ACCESS_DENIED);
  if (S_ISDIR(st.st_mode)) return ERROR_ACCESS_DENIED;

  int fd = opened.fd.Get();
  if (access != O_RDONLY && S_ISREG(st.st_mode)) {
    auto replacement = std::make_unique<ReplacementFile>();
    bool changed = false;
    if (const APIRET rc = PrepareReplacement(*replacement, target, opened, access,
                                             st.st_mode & 07777, truncate, cbFile, &changed);
        rc != NO_ERROR) {
      return rc;
    }
    fd = replacement->Fd();
    // Attributes given at open are part of the new version, written or not.
    changed = changed || (peaop2 != nullptr && peaop2->fpFEA2List != nullptr);
    *file = std::make_shared<OpenFile>(std::move(replacement), allowed, changed);
  } else {
    *file = std::make_shared<OpenFile>(std::move(opened.fd), allowed);
  }
  if (peaop2 != nullptr && peaop2->fpFEA2List != nullptr) {
    if (const APIRET rc = os::SetAttributeList({nullptr, fd}, peaop2->fpFEA2List, &peaop2->oError);
        rc != NO_ERROR) {
      return rc;
    }
  }
  guard.Keep();
  *action = opened.created ? FILE_CREATED : truncate ? FILE_TRUNCATED : FILE_EXISTED;
  return NO_ERROR;
}

}  // namespace

APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PEAOP2 peaop2) {
  if (pszFileName == nullptr || phf == nullptr || pulAction == nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  if (!ValidActions(fsOpenFlags) || (fsOpenMode & kAccessMask) > OPEN_ACCESS_READWRITE) {
    return ERROR_INVALID_PARAMETER;
  }
  if ((fsOpenFlags & 0x0Fu) == OPEN_ACTION_REPLACE_IF_EXISTS &&
      (fsOpenMode & kAccessMask) == OPEN_ACCESS_READONLY) {
    return ERROR_INVALID_PARAMETER;
  }
  std::string target;
  if (const int err = os::ResolveLinkTarget(pszFileName, &target); err != 0) {
    return ApiretFromErrno(err, ERROR_PATH_NOT_FOUND);
  }
  std::shared_ptr<OpenFile> file;
  ULONG action = 0;
  const APIRET rc =
      OpenResolved(target, cbFile, ulAttribute, fsOpenFlags, fsOpenMode, peaop2, &file, &action);
  if (rc != NO_ERROR) return rc;
  *phf = FileTable::Instance().Add(std::move(file));
  *pulAction = action;
  return NO_ERROR;
}

APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual) {
  const auto file = FileTable::Instance().Find(hf);
  if (!file) return ERROR_INVALID_HANDLE;
  if (pcbActual == nullptr || (pBuffer == nullptr && cbRead > 0)) return ERROR_INVALID_PARAMETER;
  return file->Read(pBuffer, cbRead, pcbActual);
}

APIRET DosWrite(HFILE hf, const void* pBuffer, ULONG cbWrite, PULONG pcbActual) {
  const auto file = FileTable::Instance().Find(hf);
  if (!file) return ERROR_INVALID_HANDLE;
  if (pcbActual == nullptr || (pBuffer == nullptr && cbWrite > 0)) return ERROR_INVALID_PARAMETER;
  return file->Write(pBuffer, cbWrite, pcbActual);
}

APIRET DosClose(HFILE hf) {
  const auto file = FileTable::Instance().Take(hf);
  if (!file) return ERROR_INVALID_HANDLE;
  return file->Close();
}
