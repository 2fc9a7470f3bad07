#pragma once
// Whether a display can be reached before Qt tries: Qt ends the process when its platform cannot
// start, and the program must instead fail its start-up with a reason.

#include <string>

namespace pm::qt {

// What the command line chose; empty fields leave the choice to the environment.
struct DisplayChoice {
  std::string platform;    // Qt's -platform
  std::string x11Display;  // Qt's -display
};

// True when Qt's platform can be expected to start; else false with a one-line reason.
bool DisplayAvailable(std::string& reason, const DisplayChoice& choice = {});

}  // namespace pm::qt
