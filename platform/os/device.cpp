#include "platform/os/device.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/os/codepage.h"
#include "platform/os/filesink.h"
#include "platform/os/printerroute.h"
#include "platform/os/rawportsink.h"
#include "platform/os/spoolersink.h"
#include "platform/os/utf8sink.h"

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

// Keeps errno, which tells the caller why, across the line on standard error.
std::FILE* CannotOpen(PCSZ name, const std::string& why) {
  const int error = errno;
  std::fprintf(stderr, "%s: printer %s cannot be opened: %s\n", program_invocation_short_name, name,
               why.c_str());
  errno = error;
  return nullptr;
}

std::FILE* StreamOver(std::unique_ptr<os::DeviceSink> sink) {
  if (!sink) return nullptr;
  return os::OpenSinkStream(std::move(sink), "w");
}

}  // namespace

std::FILE* OpenDeviceStream(PCSZ name, PCSZ mode, PCSZ jobTitle) {
  if (name == nullptr || mode == nullptr || !IsFirstPrinter(name) || !IsWriteMode(mode)) {
    errno = EINVAL;
    return CannotOpen(name ? name : "(none)", "no such device for writing");
  }
  const os::PrinterRoute route = os::ChoosePrinterRoute(os::CurrentPrinterEnvironment());
  const bool append = mode[0] == 'a';
  // The spooler and a named file take UTF-8, as every other text on the desktop; a printer on
  // the raw port prints bytes in its own built-in character set, which on PC printers is code
  // page 437, so it gets the card texts' bytes as they are.
  switch (route.kind) {
    case PrinterKind::kNamed:
      if (auto file = os::OpenFileSink(route.path, append)) {
        if (std::FILE* stream = StreamOver(std::make_unique<os::Utf8Sink>(std::move(file))))
          return stream;
      }
      return CannotOpen(name, route.path + ": " + std::strerror(errno));
    case PrinterKind::kSpooler: {
      const std::string title = jobTitle ? os::Utf8FromCp437(jobTitle) : std::string();
      if (auto spooler = os::StartSpooler(route.path, title)) {
        if (std::FILE* stream = StreamOver(std::make_unique<os::Utf8Sink>(std::move(spooler))))
          return stream;
      }
      return CannotOpen(name, "the print spooler " + route.path + " cannot be started");
    }
    case PrinterKind::kRawPort:
      if (std::FILE* stream = StreamOver(os::OpenRawPort(route.path))) return stream;
      return CannotOpen(name, route.path + ": " + std::strerror(errno));
    case PrinterKind::kNone:
      break;
  }
  errno = ENODEV;
  return CannotOpen(name, "no print spooler (lp) on PATH and no writable /dev/lp0");
}
