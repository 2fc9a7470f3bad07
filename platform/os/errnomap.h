#pragma once
// Translation of the C library's error numbers into the control program's result codes.

#include "platform/os/os2def.h"

namespace os {

// `otherwise` is the code for errors without a closer match, e.g. ERROR_WRITE_FAULT for a write.
APIRET ApiretFromErrno(int err, APIRET otherwise);

}  // namespace os
