#include "app/commandline.h"

#include <getopt.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The options Qt documents for every program (QGuiApplication's, QApplication's and X11's).
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr std::array kQtOptions = {
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"reverse", false},
    QtOption{"session", true},         QtOption{"style", true},
    QtOption{"stylesheet", true},      QtOption{"widgetcount", false},
};

// Above every character, so that getopt's own '?' is never taken for one of them.
enum OptionCode { kDriver = 256, kHelp, kVersion, kQtOptionBase };

std::vector<option> OptionTable() {
  std::vector<option> table = {
      {"driver", required_argument, nullptr, kDriver},
      {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},
  };
  for (std::size_t i = 0; i < kQtOptions.size(); ++i)
    table.push_back({kQtOptions[i].name, kQtOptions[i].takesValue ? required_argument : no_argument,
                     nullptr, kQtOptionBase + static_cast<int>(i)});
  table.push_back({});
  return table;
}

// A relative name is taken from the current folder, so that the name shown and remembered opens
// the same file from anywhere. Only "." parts are dropped: folding ".." is wrong past a link.
std::string AbsoluteName(const char* name) {
  const std::filesystem::path given(name);
  if (given.empty() || given.is_absolute()) return name;
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(given, ec);
  if (ec) return name;
  std::filesystem::path kept;
  for (const std::filesystem::path& part : full)
    if (part != ".") kept /= part;
  return kept.string();
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv, std::string driverName) {
  CommandLine line;
  line.driverName = std::move(driverName);
  const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
  const char* program = argc > 0 ? (slash ? slash + 1 : argv[0]) : "tessary";

  // getopt reorders the words and names the program by the first; Qt's options have one dash,
  // so one dash also starts a long option.
  std::vector<char*> words{const_cast<char*>(program)};
  if (argc > 1) words.insert(words.end(), argv + 1, argv + argc);
  words.push_back(nullptr);
  const std::vector<option> table = OptionTable();
  optind = 0;  // also resets getopt's state from any earlier parse
  opterr = 1;
  const int count = static_cast<int>(words.size()) - 1;
  int code;
  while ((code = getopt_long_only(count, words.data(), "", table.data(), nullptr)) != -1) {
    if (code == kHelp) {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (code == kVersion) {
      line.action = CommandLine::Action::Version;
      return line;
    }
    if (code == kDriver) {
      line.driverName = optarg;
    } else if (code >= kQtOptionBase) {
      const QtOption& qt = kQtOptions[static_cast<std::size_t>(code - kQtOptionBase)];
      line.qtArguments.push_back(std::string("-") + qt.name);
      if (qt.takesValue) line.qtArguments.emplace_back(optarg);
    } else {
      std::fprintf(stderr, "Try '%s --help' for more information.\n", program);
      line.action = CommandLine::Action::Refused;
      return line;
    }
  }
  // The first name is the card file; any further names are ignored.
  if (optind < count) line.cardFile = AbsoluteName(words[static_cast<std::size_t>(optind)]);
  return line;
}
