/*
 * Carries out the thread, semaphore, exit and speaker calls by checking arguments here and handing
 * the work to process-wide singletons, whose result codes go back unchanged. Thread and semaphore
 * state lives in those tables, so the functions hold none of their own. Ending the process follows
 * one path: exit routines first, then the stdio flush, then _exit.
 */
#include "platform/os/dosproc.h"

#include <unistd.h>

#include <cstdio>

#include "platform/os/eventsemtable.h"
#include "platform/os/exitlist.h"
#include "platform/os/oshooks.h"
#include "platform/os/threadtable.h"

APIRET DosCreateThread(PTID ptid, PFNTHREAD pfn, ULONG param, ULONG flag, ULONG cbStack) {
  (void)cbStack;  // std::thread picks its own stack
  if (!ptid || !pfn) return ERROR_INVALID_PARAMETER;
  // A thread can't be created suspended: CREATE_SUSPENDED is refused here instead of starting the
  // thread early.
  if (flag != CREATE_READY) return ERROR_INVALID_PARAMETER;
  return os::ThreadTable::instance().create(ptid, pfn, param);
}

APIRET DosWaitThread(PTID ptid, ULONG option) {
  if (!ptid) return ERROR_INVALID_PARAMETER;
  if (option != DCWW_WAIT && option != DCWW_NOWAIT) return ERROR_INVALID_PARAMETER;
  return os::ThreadTable::instance().wait(*ptid, option == DCWW_WAIT);
}

void DosExit(ULONG action, ULONG result) {
  // Unwinding by exception runs the destructors on the thread's stack, which ending the process
  // with _exit does not.
  if (action == EXIT_THREAD && os::ThreadTable::current() != 0) throw os::ThreadExit{};
  // The end of the process; also the end of a thread that main() runs on.
  os::ExitList::instance().run(TC_EXIT);
  // _exit skips the stdio flush and the atexit handlers, so buffered output would be lost without
  // this call.
  std::fflush(nullptr);
  _exit(static_cast<int>(result));
}

APIRET DosCreateEventSem(PCSZ name, PHEV phev, ULONG attr, BOOL32 state) {
  (void)attr;  // every semaphore is private to the process
  return os::EventSemTable::instance().create(name, phev, state);
}

APIRET DosPostEventSem(HEV hev) {
  return os::EventSemTable::instance().post(hev);
}

APIRET DosResetEventSem(HEV hev, PULONG postCount) {
  return os::EventSemTable::instance().reset(hev, postCount);
}

APIRET DosWaitEventSem(HEV hev, ULONG timeoutMs) {
  // The false means sends to this thread's message queue are not served during the wait.
  return os::EventSemTable::instance().wait(hev, timeoutMs, false);
}

APIRET DosCloseEventSem(HEV hev) {
  return os::EventSemTable::instance().close(hev);
}

APIRET DosExitList(ULONG orderCode, PFNEXITLIST pfn) {
  // The low byte is the command and the next byte the order: 0x8001 gives EXLST_ADD with order
  // 0x80.
  switch (orderCode & 0xFFu) {
    case EXLST_ADD:
      return os::ExitList::instance().add(pfn, (orderCode >> 8) & 0xFFu);
    case EXLST_REMOVE:
      return os::ExitList::instance().remove(pfn);
    case EXLST_EXIT:
      return NO_ERROR;  // a routine says it is done; the list goes on by itself
    default:
      return ERROR_INVALID_PARAMETER;
  }
}

APIRET DosBeep(ULONG frequency, ULONG durationMs) {
  if (frequency < 37 || frequency > 32767) return ERROR_INVALID_FUNCTION;
  if (os::Hooks* hooks = os::CurrentHooks()) hooks->beep(frequency, durationMs);
  return NO_ERROR;
}
