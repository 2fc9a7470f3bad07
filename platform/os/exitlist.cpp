/*
 * Keeps exit routines sorted by order and runs them once. The first add also hooks the list up to
 * atexit and starts the signal watcher, so a process that registers nothing has neither from here.
 */
#include "platform/os/exitlist.h"

#include <algorithm>
#include <cstdlib>

#include "platform/os/signalwatcher.h"

namespace os {

ExitList& ExitList::instance() {
  static ExitList* list = new ExitList;  // never destroyed: it runs from atexit
  return *list;
}

void ExitList::installOnce() {
  if (installed_) return;
  installed_ = true;
  std::atexit([] { ExitList::instance().run(TC_EXIT); });
  SignalWatcher::instance().start();
}

APIRET ExitList::add(PFNEXITLIST pfn, ULONG order) {
  if (!pfn) return ERROR_INVALID_PARAMETER;
  std::lock_guard lock(mutex_);
  installOnce();
  // Inserting before the first larger order keeps equal orders in the sequence they were added: a
  // new 10 goes between an existing 10 and 20.
  auto at = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.order > order; });
  entries_.insert(at, Entry{pfn, order});
  return NO_ERROR;
}

APIRET ExitList::remove(PFNEXITLIST pfn) {
  std::lock_guard lock(mutex_);
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.pfn == pfn; });
  if (it == entries_.end()) return ERROR_INVALID_FUNCTION;
  entries_.erase(it);
  return NO_ERROR;
}

void ExitList::run(ULONG terminationCode) {
  std::vector<Entry> entries;
  {
    std::lock_guard lock(mutex_);
    if (ran_) return;
    ran_ = true;
    // The routines run from a local copy with the mutex released, so one that calls add, remove or
    // DosExit does not deadlock; a nested run returns at once because ran_ is set.
    entries.swap(entries_);
  }
  for (const Entry& e : entries)
    e.pfn(terminationCode);
}

}  // namespace os
