// The program: reads its command line, installs the resources, picks the display driver and runs
// the entry point.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/commandline.h"
#include "platform/null/nulldriver.h"
#include "platform/os/dosproc.h"
#include "platform/pm/resource.h"
#if defined(TESSARY_HAVE_QT)
#include "platform/qt/qtdriver.h"
#endif
#include "resources/resources.h"
#include "shell/startup.h"

namespace {

constexpr const char* kUsage =
    "Usage: tessary [OPTION]... [CARD-FILE]\n"
    "Keeps a deck of address cards. CARD-FILE is opened at start; without it, the file last\n"
    "used is opened again.\n"
    "\n"
    "  --driver=NAME  show the program through driver NAME: 'qt' (the default) on the\n"
    "                 desktop, 'null' without a display (the TESSARY_DRIVER variable names a\n"
    "                 driver too)\n"
    "  --help         show this help and end\n"
    "  --version      show the version and end\n"
    "  --             take what follows as the card file, even when it starts with '-'\n"
    "\n"
    "Qt's standard options (-style, -platform, -display and the others) are passed on to Qt.\n";

// Installs the named driver; false when there is none of that name. The desktop's is the
// default where it is built in.
bool InstallDriver(std::string_view name, std::vector<std::string> qtArguments) {
#if defined(TESSARY_HAVE_QT)
  if (name.empty() || name == "qt") {
    pm::SetDriver(pm::qt::MakeQtDriver(std::move(qtArguments)));
    return true;
  }
#else
  (void)qtArguments;
#endif
  if (name.empty() || name == "null") {
    pm::InstallNullDriver();
    return true;
  }
  return false;
}

// Output that cannot be written (a full disk, a closed pipe) is a failure, not an answer.
int Answer(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "tessary: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* fromEnvironment = std::getenv("TESSARY_DRIVER");
  CommandLine line = ParseCommandLine(argc, argv, fromEnvironment ? fromEnvironment : "");
  switch (line.action) {
    case CommandLine::Action::Help:
      return Answer(kUsage);
    case CommandLine::Action::Version:
      return Answer(std::string("tessary ") + TESSARY_VERSION + "\n");
    case CommandLine::Action::Refused:
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  WinSetResources(&tessaryResources);
  if (!InstallDriver(line.driverName, std::move(line.qtArguments))) {
    std::fprintf(stderr, "tessary: unknown driver '%s'\n", line.driverName.c_str());
    return 1;
  }
  std::vector<char*> arguments{argc > 0 ? argv[0] : const_cast<char*>("tessary")};
  if (!line.cardFile.empty()) arguments.push_back(line.cardFile.data());
  arguments.push_back(nullptr);
  int exitCode = TessaryMain(static_cast<int>(arguments.size()) - 1, arguments.data());
  // The process ends through the control program, which runs the exit routine first.
  DosExit(EXIT_PROCESS, static_cast<ULONG>(exitCode));
}
