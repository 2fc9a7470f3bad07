#pragma once
// The routines that run once when the process ends, whichever way it ends: the end of main(),
// DosExit, or a termination signal (SIGTERM, SIGINT, SIGHUP). A first signal asks the window
// system for an orderly shutdown when it can start one; a second one, or a signal with nobody to
// shut down, runs the routines and ends the process with 128 + the signal number.

#include <mutex>
#include <vector>

#include "platform/os/dosproc.h"

namespace os {

class ExitList {
 public:
  static ExitList& instance();

  APIRET add(PFNEXITLIST pfn, ULONG order);
  APIRET remove(PFNEXITLIST pfn);
  // Runs every routine once, in order; later calls do nothing.
  void run(ULONG terminationCode);

 private:
  struct Entry {
    PFNEXITLIST pfn;
    ULONG order;
  };
  void installOnce();

  std::mutex mutex_;
  std::vector<Entry> entries_;
  bool installed_ = false;
  bool ran_ = false;
};

}  // namespace os
