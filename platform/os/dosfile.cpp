/*
 * Implements the Dos file calls on POSIX files. DosOpen checks its arguments, follows symbolic
 * links and lets OpenResolved build an OpenFile, which the file table then maps to a handle. An
 * OpenFile holds either a new version of a regular file or a plain descriptor for reading, devices
 * and pipes. The calls that take a handle look it up first and pass the work on to that object, so
 * a bad handle is reported before a bad pointer.
 */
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
#include "platform/os/filetable.h"
#include "platform/os/linktarget.h"
#include "platform/os/opentarget.h"
#include "platform/os/savepath.h"

using os::ApiretFromErrno;
using os::FileTable;
using os::OpenedTarget;
using os::OpenFile;

namespace {

constexpr ULONG kAccessMask = 0x0007;

// The low nibble says what to do with an existing file, the high one what to do with a missing
// file. 0x12 replaces or creates and is valid; 0x03 and 0x20 name no action, and 0 would fail
// either way.
bool ValidActions(ULONG flags) {
  const ULONG ifExists = flags & 0x0Fu;
  const ULONG ifNew = flags & 0xF0u;
  // Failing in both cases could never open anything.
  return (flags & ~0xFFu) == 0 && ifExists <= OPEN_ACTION_REPLACE_IF_EXISTS &&
         (ifNew == OPEN_ACTION_FAIL_IF_NEW || ifNew == OPEN_ACTION_CREATE_IF_NEW) && flags != 0;
}

// Other values fall through to read-only, so callers must have refused those above
// OPEN_ACCESS_READWRITE first, as DosOpen does.
int AccessFlags(ULONG access) {
  if (access == OPEN_ACCESS_WRITEONLY) return O_WRONLY;
  if (access == OPEN_ACCESS_READWRITE) return O_RDWR;
  return O_RDONLY;
}

// Unlinks the path when it goes out of scope unless Keep was called, which covers every early
// return. It stores only the pointer, so the string must outlive it; a null path means there is
// nothing to remove.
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

APIRET OpenResolved(const std::string& target, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
                    ULONG fsOpenMode, PEAOP2 peaop2, std::shared_ptr<OpenFile>* file,
                    ULONG* action) {
  const int access = AccessFlags(fsOpenMode & kAccessMask);
  const OpenFile::Access allowed{access != O_WRONLY, access != O_RDONLY};
  // An existing file then starts out empty. A file that this call creates still reports
  // FILE_CREATED, since that is tested first.
  const bool truncate = (fsOpenFlags & 0x0Fu) == OPEN_ACTION_REPLACE_IF_EXISTS;
  // The umask still applies to these bits when a file is created with them.
  const mode_t createMode = (ulAttribute & FILE_READONLY) ? 0444 : 0666;
  const bool writing = access != O_RDONLY;
  OpenedTarget opened;
  // A file opened for writing comes into being only when its first version is complete.
  if (const APIRET rc = os::OpenTarget(target, fsOpenFlags, access, createMode, !writing, &opened);
      rc != NO_ERROR) {
    return rc;
  }
  // A file this call created is taken away again if the open fails after all.
  CreatedFileGuard guard(opened.created && opened.fd.Valid() ? target.c_str() : nullptr);
  // Stays zeroed when the target gave no descriptor, so the checks below test the descriptor
  // before they trust the file type.
  struct stat st {};
  if (opened.fd.Valid()) {
    if (::fstat(opened.fd.Get(), &st) != 0) return ApiretFromErrno(errno, ERROR_ACCESS_DENIED);
    // A folder can be opened read-only on POSIX, so it has to be refused here.
    if (S_ISDIR(st.st_mode)) return ERROR_ACCESS_DENIED;
  }

  int fd = opened.fd.Get();
  // No descriptor while writing means a new file whose creation is put off, so it takes this
  // branch along with existing regular files. Devices and pipes cannot be replaced by a rename and
  // go to the other one.
  if (writing && (!opened.fd.Valid() || S_ISREG(st.st_mode))) {
    std::unique_ptr<os::NewVersion> version;
    bool changed = false;
    const os::VersionRequest request{access, createMode, truncate, cbFile};
    if (const APIRET rc = os::PrepareNewVersion(target, opened, opened.created ? nullptr : &st,
                                                request, &version, &changed);
        rc != NO_ERROR) {
      return rc;
    }
    // Attributes given at open are part of the new version, written or not.
    if (peaop2 != nullptr && peaop2->fpFEA2List != nullptr) {
      if (const APIRET rc = version->SetAttributes(peaop2->fpFEA2List, &peaop2->oError);
          rc != NO_ERROR) {
        return rc;
      }
      // Marks the version as changed, so that closing the handle puts the attributes in place even
      // if DosWrite is never called.
      changed = true;
    }
    *file = std::make_shared<OpenFile>(std::move(version), allowed, changed);
  } else {
    // There is no new version here, so the attributes go straight onto the open file.
    if (peaop2 != nullptr && peaop2->fpFEA2List != nullptr) {
      if (const APIRET rc =
              os::SetAttributeList({nullptr, fd}, peaop2->fpFEA2List, &peaop2->oError);
          rc != NO_ERROR) {
        return rc;
      }
    }
    *file = std::make_shared<OpenFile>(std::move(opened.fd), allowed);
  }
  // Must come after the last step that can fail; from here on a created file stays.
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
  // Replacing empties the file, which makes no sense for a handle that cannot write.
  if ((fsOpenFlags & 0x0Fu) == OPEN_ACTION_REPLACE_IF_EXISTS &&
      (fsOpenMode & kAccessMask) == OPEN_ACCESS_READONLY) {
    return ERROR_INVALID_PARAMETER;
  }
  std::string target;
  // Later steps work on the link's target, so replacing the file leaves the symbolic link itself
  // in place.
  if (const int err = os::ResolveLinkTarget(pszFileName, &target); err != 0) {
    return ApiretFromErrno(err, ERROR_PATH_NOT_FOUND);
  }
  std::shared_ptr<OpenFile> file;
  ULONG action = 0;
  const APIRET rc =
      OpenResolved(target, cbFile, ulAttribute, fsOpenFlags, fsOpenMode, peaop2, &file, &action);
  // The caller's handle and action are written only on success.
  if (rc != NO_ERROR) return rc;
  *phf = FileTable::Instance().Add(std::move(file));
  *pulAction = action;
  return NO_ERROR;
}

APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual) {
  const auto file = FileTable::Instance().Find(hf);
  if (!file) return ERROR_INVALID_HANDLE;
  // A null buffer is accepted when no bytes are asked for.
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

APIRET DosQueryHType(HFILE hf, PULONG pType, PULONG pAttr) {
  const auto file = FileTable::Instance().Find(hf);
  if (!file) return ERROR_INVALID_HANDLE;
  if (pType == nullptr || pAttr == nullptr) return ERROR_INVALID_PARAMETER;
  struct stat st {};
  // The descriptor's file type decides: regular files first, then FIFOs and sockets as pipes, and
  // whatever remains, such as a terminal, as a device.
  if (file->Stat(&st) != 0) return ERROR_INVALID_HANDLE;
  *pType = S_ISREG(st.st_mode)                            ? HANDTYPE_FILE
           : S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) ? HANDTYPE_PIPE
                                                          : HANDTYPE_DEVICE;
  *pAttr = 0;
  return NO_ERROR;
}

APIRET DosDelete(PCSZ pszFile) {
  if (pszFile == nullptr) return ERROR_INVALID_PARAMETER;
  struct stat st {};
  // lstat does not follow links, so a symbolic link to a folder is not refused. The unlink then
  // removes the link itself, unlike DosOpen, which works on the target.
  if (::lstat(pszFile, &st) == 0 && S_ISDIR(st.st_mode)) return ERROR_ACCESS_DENIED;
  return ::unlink(pszFile) == 0 ? NO_ERROR : ApiretFromErrno(errno, ERROR_ACCESS_DENIED);
}
