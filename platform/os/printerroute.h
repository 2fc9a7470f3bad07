#pragma once
// Where the first printer's text goes, chosen from the environment (see device.h).

#include <functional>
#include <string>

namespace os {

enum class PrinterKind { kNamed, kSpooler, kRawPort, kNone };

struct PrinterRoute {
  PrinterKind kind = PrinterKind::kNone;
  std::string path;  // the named device or file, the spooler program or the port
};

struct PrinterEnvironment {
  const char* printerVariable = nullptr;  // TESSARY_PRINTER
  const char* searchPath = nullptr;       // PATH
  std::string rawPort = "/dev/lp0";
  std::function<bool(const std::string&)> isExecutable;
  std::function<bool(const std::string&)> isWritable;
};

// The environment of this process, with the file system's own tests.
PrinterEnvironment CurrentPrinterEnvironment();

PrinterRoute ChoosePrinterRoute(const PrinterEnvironment& env);

// The first directory of a colon-separated search path holding an executable `program`; empty
// when none does. Empty and relative entries are skipped: the spooler is never taken from
// wherever the program happens to run.
std::string FindProgram(const char* searchPath, const std::string& program,
                        const std::function<bool(const std::string&)>& isExecutable);

}  // namespace os
