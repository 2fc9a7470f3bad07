// The program: installs the resources, picks the display driver and runs the entry point.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
    "  --version      show the version and end\n";

// Installs the named driver; false when there is none of that name. The desktop's is the
// default where it is built in.
bool InstallDriver(std::string_view name) {
#if defined(TESSARY_HAVE_QT)
  if (name.empty() || name == "qt") {
    pm::SetDriver(pm::qt::MakeQtDriver());
    return true;
  }
#endif
  if (name.empty() || name == "null") {
    pm::InstallNullDriver();
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string driverName;
  if (const char* fromEnvironment = std::getenv("TESSARY_DRIVER")) driverName = fromEnvironment;

  std::vector<char*> arguments{argv[0]};
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!optionsEnded && argument == "--version") {
      std::printf("tessary %s\n", TESSARY_VERSION);
      return 0;
    } else if (!optionsEnded && argument.starts_with("--driver=")) {
      driverName = argument.substr(std::string_view("--driver=").size());
    } else {
      arguments.push_back(argv[i]);
    }
  }

  WinSetResources(&tessaryResources);
  if (!InstallDriver(driverName)) {
    std::fprintf(stderr, "tessary: unknown driver '%s'\n", driverName.c_str());
    return 1;
  }
  arguments.push_back(nullptr);
  int exitCode = TessaryMain(static_cast<int>(arguments.size()) - 1, arguments.data());
  // The process ends through the control program, which runs the exit routine first.
  DosExit(EXIT_PROCESS, static_cast<ULONG>(exitCode));
}
