#pragma once
// The recovery copy: a few seconds after the last change a modified deck is kept, with its file's
// name and the notes still being typed, in a file of the user's state folder, so that a crash, a
// kill or a logout loses nothing. The card file itself is never written by it. Each running
// program has a copy of its own; the next start offers a copy that an ended program left.

#include "platform/os2.h"

// To the client window: bring the copy up to date now.
constexpr ULONG UM_RECOVERY_SNAPSHOT = WM_USER + 10;
// To the client window: ask whether the copy an ended program left is to be restored.
constexpr ULONG UM_OFFER_RECOVERY = WM_USER + 11;

// Before the message loop, once the notes MLE exists (its edits are watched): finds the newest copy
// left by a program that has ended and is newer than its card file, and posts UM_OFFER_RECOVERY for
// it; otherwise claims this program's own copy. A damaged or outdated copy is removed.
void StartRecovery();
// After each message the main loop dispatched: a deck with changes moves the copy on, one
// without (saved, or its changes dropped) loses it.
void NoteDispatchedMessage();
// Whether the copy is still to be brought up to date for a change.
bool RecoveryCopyPending();
// UM_RECOVERY_SNAPSHOT, and the close sequence before its question: the copy holds the deck as
// it stands, or is removed when nothing has changed.
void KeepRecoveryCopy();
// The deck's changes are saved or dropped: the copy goes.
void DiscardRecoveryCopy();
// UM_OFFER_RECOVERY: Yes restores the copy as a modified deck under its file's name and keeps
// it as this program's copy; No removes it.
void OfferRecovery();
// When the message loop has ended and again when the process ends: writes what is pending and
// lets the copy's lock go.
void EndRecovery();
// How long a change waits for the next before the copy is written, and the longest it waits.
void SetRecoveryDelays(ULONG quietMs, ULONG longestMs);
