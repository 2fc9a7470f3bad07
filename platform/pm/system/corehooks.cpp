// The window system's side of the control program's hooks (waits that serve sends, thread ends
// that release queues, the speaker and signal shutdown), and WinAlarm, which rings the speaker too.

#include "platform/os/oshooks.h"
#include "platform/pm/input/inputqueue.h"
#include "platform/pm/system/anchorblocks.h"
#include "platform/pm/system/system.h"

namespace pm {

namespace {

class CoreHooks final : public os::Hooks {
 public:
  bool serveWhileWaiting(const std::function<bool()>& ready, os::Deadline deadline,
                         bool* result) override {
    Lock lock(Sys().mutex);
    ThreadRecord* record = Sys().currentThread();
    if (!record || !record->queue) return false;
    std::shared_ptr<MessageQueue> queue = record->queue;
    for (;;) {
      ServeSends(lock, *queue);
      if (ready()) {
        *result = true;
        return true;
      }
      if (deadline && std::chrono::steady_clock::now() >= *deadline) {
        *result = false;
        return true;
      }
      WaitForWork(lock, *queue, QueueState::kWaitingOther, deadline, false);
    }
  }

  void wake() override {
    Lock lock(Sys().mutex);
    Sys().wakeAll();
  }

  void threadEnding() override {
    Lock lock(Sys().mutex);
    ReleaseThread(lock);
  }

  void beep(ULONG frequency, ULONG durationMs) override {
    CallDriverLater([=](Driver& d) { d.beep(frequency, durationMs); });
  }

  bool requestShutdown() override {
    HWND frame = NULLHANDLE;
    {
      Lock lock(Sys().mutex);
      if (!Sys().uiThreadSet) return false;
      frame = MainFrame();
    }
    if (!frame) return false;
    PostInput([frame] {
      WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    });
    return true;
  }
};

}  // namespace

void InstallCoreHooks() {
  static CoreHooks* hooks = new CoreHooks;  // never destroyed: threads may end after main()
  os::SetHooks(hooks);
}

}  // namespace pm

BOOL WinAlarm(HWND desktop, ULONG style) {
  (void)desktop;
  if (style > WA_ERROR) return FALSE;
  pm::CallDriverLater([style](pm::Driver& d) { d.alarm(style); });
  return TRUE;
}
