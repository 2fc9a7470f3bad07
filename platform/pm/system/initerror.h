#pragma once
// Why the first WinInitialize of the process failed, as one line for standard error.

#include <string>

namespace pm {

std::string LastInitError();

}  // namespace pm
