/*
 * Picks the printer's destination from three sources in order: the variable, an lp program on the
 * search path, then the raw port. The choice depends only on the PrinterEnvironment passed in,
 * whose file tests are replaceable functions; CurrentPrinterEnvironment fills it from the running
 * process.
 */
#include "platform/os/printerroute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace os {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  // An executable directory also passes X_OK, where it means search permission, hence the
  // regular-file test.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool IsWritablePath(const std::string& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

PrinterEnvironment CurrentPrinterEnvironment() {
  PrinterEnvironment env;
  // The pointers from getenv are kept without copying the text, so a later change to the
  // environment can invalidate them.
  env.printerVariable = std::getenv("TESSARY_PRINTER");
  env.searchPath = std::getenv("PATH");
  env.isExecutable = IsExecutableFile;
  env.isWritable = IsWritablePath;
  return env;
}

std::string FindProgram(const char* searchPath, const std::string& program,
                        const std::function<bool(const std::string&)>& isExecutable) {
  if (searchPath == nullptr) return {};
  std::string_view rest(searchPath);
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // The last entry has no colon; substr with npos takes all of it, and the emptied rest ends the
    // loop.
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;
    std::string candidate(dir);
    // Both "/usr/bin" and "/usr/bin/" give "/usr/bin/lp".
    if (candidate.back() != '/') candidate += '/';
    candidate += program;
    if (isExecutable(candidate)) return candidate;
  }
  return {};
}

PrinterRoute ChoosePrinterRoute(const PrinterEnvironment& env) {
  if (env.printerVariable != nullptr && env.printerVariable[0] != '\0')
    return {PrinterKind::kNamed, env.printerVariable};
  if (std::string lp = FindProgram(env.searchPath, "lp", env.isExecutable); !lp.empty())
    return {PrinterKind::kSpooler, lp};
  if (env.isWritable(env.rawPort)) return {PrinterKind::kRawPort, env.rawPort};
  return {};
}

}  // namespace os
