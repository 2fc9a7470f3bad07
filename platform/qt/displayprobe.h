#pragma once
// Whether a display can be reached before Qt tries: Qt ends the process when its platform cannot
// start, and the program must instead fail its start-up with a reason.

#include <string>

namespace pm::qt {

// True when Qt's platform can be expected to start; else false with a one-line reason.
bool DisplayAvailable(std::string& reason);

}  // namespace pm::qt
