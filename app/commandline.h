#pragma once
// The program's command line: its own options, Qt's standard options passed on to Qt, and the
// card file to open.

#include <string>
#include <vector>

struct CommandLine {
  enum class Action { Run, Help, Version, Refused };
  Action action = Action::Run;
  std::string driverName;  // empty: the default driver
  std::string cardFile;    // empty: none named; otherwise an absolute name
  std::vector<std::string> qtArguments;
};

// Reads the arguments after the program name; a refused line has had its reason printed on
// standard error. `driverName` starts as the caller's default.
CommandLine ParseCommandLine(int argc, char** argv, std::string driverName);
