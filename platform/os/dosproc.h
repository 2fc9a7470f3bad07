#pragma once
// Threads, event semaphores, the exit list, process exit and the speaker.

#include "platform/os/os2def.h"

using PFNTHREAD = void (*)(ULONG);
using PFNEXITLIST = void (*)(ULONG);

constexpr ULONG CREATE_READY = 0;
constexpr ULONG CREATE_SUSPENDED = 1;
constexpr ULONG STACK_SPARSE = 0;

constexpr ULONG DCWW_WAIT = 0;
constexpr ULONG DCWW_NOWAIT = 1;

constexpr ULONG EXIT_THREAD = 0;
constexpr ULONG EXIT_PROCESS = 1;

constexpr ULONG EXLST_ADD = 1;
constexpr ULONG EXLST_REMOVE = 2;
constexpr ULONG EXLST_EXIT = 3;

// Termination codes handed to exit routines.
constexpr ULONG TC_EXIT = 0;
constexpr ULONG TC_HARDERROR = 1;
constexpr ULONG TC_TRAP = 2;
constexpr ULONG TC_KILLPROCESS = 3;

constexpr APIRET ERROR_DUPLICATE_NAME = 52;
constexpr APIRET ERROR_THREAD_NOT_TERMINATED = 294;
constexpr APIRET ERROR_ALREADY_POSTED = 299;
constexpr APIRET ERROR_ALREADY_RESET = 300;
constexpr APIRET ERROR_SEM_BUSY = 301;

constexpr ULONG SEM_INDEFINITE_WAIT = 0xFFFFFFFFu;
constexpr ULONG SEM_IMMEDIATE_RETURN = 0;
constexpr ULONG DC_SEM_SHARED = 1;

APIRET DosCreateThread(PTID ptid, PFNTHREAD pfn, ULONG param, ULONG flag, ULONG cbStack);
// Waits for the thread's end. On a thread with a message queue it serves the sends that reach
// that queue meanwhile, so a thread that sends to the waiter can always finish.
APIRET DosWaitThread(PTID ptid, ULONG option);
[[noreturn]] void DosExit(ULONG action, ULONG result);

APIRET DosCreateEventSem(PCSZ name, PHEV phev, ULONG attr, BOOL32 state);
APIRET DosPostEventSem(HEV hev);
APIRET DosResetEventSem(HEV hev, PULONG postCount);
APIRET DosWaitEventSem(HEV hev, ULONG timeoutMs);
APIRET DosCloseEventSem(HEV hev);

APIRET DosExitList(ULONG orderCode, PFNEXITLIST pfn);
APIRET DosBeep(ULONG frequency, ULONG durationMs);

APIRET DosAllocMem(PVOID* ppb, ULONG cb, ULONG flag);
APIRET DosFreeMem(PVOID pb);
constexpr ULONG PAG_READ = 0x0001;
constexpr ULONG PAG_WRITE = 0x0002;
constexpr ULONG PAG_EXECUTE = 0x0004;
constexpr ULONG PAG_COMMIT = 0x0010;
