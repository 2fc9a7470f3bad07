#pragma once
// Message tracing by name: with TESSARY_TRACE set to 1 in the environment, every message sent,
// posted or dispatched is written to standard error with its target window and thread.

#include <string>

#include "platform/pm/pmwin.h"

namespace pm {

enum class TraceKind { kSent, kSentAcross, kReceived, kPosted, kDispatched };

bool TraceEnabled();
void TraceMessage(TraceKind kind, int thread, HWND hwnd, const std::string& className, ULONG id,
                  ULONG msg, MPARAM mp1, MPARAM mp2);
// How the message that the calling thread's innermost window procedure runs reached it: kSent
// (by its own thread), kReceived (sent by another thread) or kDispatched.
TraceKind CurrentDelivery();
// The message's name, or nullptr for a message the table does not know.
const char* MessageName(ULONG msg);

}  // namespace pm
