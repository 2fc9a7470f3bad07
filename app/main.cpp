// The program: installs the resources, picks the display driver and runs the entry point.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/driver/driver.h"
#include "platform/null/nulldriver.h"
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

std::unique_ptr<pm::Driver> MakeDriver(std::string_view name) {
#if defined(TESSARY_HAVE_QT)
  if (name.empty() || name == "qt") return pm::qt::MakeQtDriver();
#else
  if (name.empty()) return pm::MakeNullDriver();
#endif
  if (name == "null") return pm::MakeNullDriver();
  return nullptr;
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

  std::unique_ptr<pm::Driver> driver = MakeDriver(driverName);
  if (!driver) {
    std::fprintf(stderr, "tessary: unknown driver '%s'\n", driverName.c_str());
    return 1;
  }
  WinSetResources(&tessaryResources);
  pm::SetDriver(std::move(driver));
  arguments.push_back(nullptr);
  return TessaryMain(static_cast<int>(arguments.size()) - 1, arguments.data());
}
