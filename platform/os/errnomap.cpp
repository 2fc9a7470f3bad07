/*
 * Maps errno values to result codes with a single switch, several errno values sharing one code
 * where the result codes make no finer distinction.
 */
#include "platform/os/errnomap.h"

#include <cerrno>

namespace os {

// An err of 0 gives NO_ERROR whatever `otherwise` is; EIO has no case, so a caller passing
// ERROR_WRITE_FAULT gets that back.
APIRET ApiretFromErrno(int err, APIRET otherwise) {
  switch (err) {
    case 0:
      return NO_ERROR;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case ENOTSUP:
      return ERROR_NOT_SUPPORTED;
    default:
      return otherwise;
  }
}

}  // namespace os
