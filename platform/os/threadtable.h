#pragma once
// The threads started with DosCreateThread: each runs on a std::thread of its own and is known by
// a small number until some thread has waited for its end.

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "platform/os/activity.h"

#include "platform/os/dosproc.h"

namespace os {

class ThreadTable {
 public:
  static ThreadTable& instance();

  APIRET create(PTID ptid, PFNTHREAD pfn, ULONG param);
  APIRET wait(TID tid, bool block);
  // The number of the calling thread; 0 for a thread not started with DosCreateThread.
  static TID current();

 private:
  struct Record {
    bool ended = false;
    std::vector<WaitToken*> waiters;
  };
  void run(TID tid, PFNTHREAD pfn, ULONG param);
  bool ended(TID tid);

  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<TID, Record> records_;
  TID next_ = 2;  // 1 is the thread that runs main()
};

// Thrown by DosExit(EXIT_THREAD) and caught where the thread started, so that the thread's own
// objects are released on the way out.
struct ThreadExit {};

}  // namespace os
