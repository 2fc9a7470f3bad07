#pragma once
// Event semaphores: a posted flag with a post count, known by a handle that is checked on every
// call, and optionally by a name.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/os/activity.h"

#include "platform/os/dosproc.h"

namespace os {

class EventSemTable {
 public:
  static EventSemTable& instance();

  APIRET create(PCSZ name, PHEV phev, BOOL32 posted);
  APIRET post(HEV hev);
  APIRET reset(HEV hev, PULONG postCount);
  // With serveSends, a thread with a message queue serves its incoming sends while it waits.
  APIRET wait(HEV hev, ULONG timeoutMs, bool serveSends);
  APIRET close(HEV hev);

 private:
  struct Sem {
    std::string name;
    bool posted = false;
    ULONG postCount = 0;
    int waiters = 0;
    std::vector<WaitToken*> tokens;
  };
  // 0: not posted yet, 1: posted, -1: no such semaphore (any more).
  int state(HEV hev);

  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<HEV, Sem> sems_;
  HEV next_ = 0x30000001u;
};

}  // namespace os
