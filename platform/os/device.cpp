#include "platform/os/device.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/os/printerroute.h"
#include "platform/os/rawportsink.h"
#include "platform/os/spoolersink.h"

namespace {

using os::PrinterKind;

bool IsFirstPrinter(std::string_view name) {
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  return name.size() == 4 && (name[0] | 0x20) == 'l' && (name[1] | 0x20) == 'p' &&
         (name[2] | 0x20) == 't' && name[3] == '1';
}

bool IsWriteMode(std::string_view mode) {
  return mode == "w" || mode == "a" || mode == "wt" || mode == "at";
}

std::FILE* CannotOpen(PCSZ name, const std::string& why) {
  std::fprintf(stderr, "%s: printer %s cannot be opened: %s\n", program_invocation_short_name, name,
               why.c_str());
  return nullptr;
}

}  // namespace

std::FILE* OpenDeviceStream(PCSZ name, PCSZ mode) {
  if (name == nullptr || mode == nullptr || !IsFirstPrinter(name) || !IsWriteMode(mode)) {
    errno = EINVAL;
    return CannotOpen(name ? name : "(none)", "no such device for writing");
  }
  const os::PrinterRoute route = os::ChoosePrinterRoute(os::CurrentPrinterEnvironment());
  // Text mode: the C library makes no line-end change of its own here.
  const char* streamMode = mode[0] == 'a' ? "a" : "w";
  switch (route.kind) {
    case PrinterKind::kNamed:
      if (std::FILE* file = std::fopen(route.path.c_str(), streamMode)) return file;
      return CannotOpen(name, route.path + ": " + std::strerror(errno));
    case PrinterKind::kSpooler:
      if (auto sink = os::StartSpooler(route.path)) {
        if (std::FILE* stream = os::OpenSinkStream(std::move(sink), "w")) return stream;
      }
      return CannotOpen(name, "the print spooler " + route.path + " cannot be started");
    case PrinterKind::kRawPort:
      if (auto sink = os::OpenRawPort(route.path)) {
        if (std::FILE* stream = os::OpenSinkStream(std::move(sink), "w")) return stream;
      }
      return CannotOpen(name, route.path + ": " + std::strerror(errno));
    case PrinterKind::kNone:
      break;
  }
  return CannotOpen(name, "no print spooler (lp) on PATH and no writable /dev/lp0");
}
