/*
 * Holds the two texts, the handle that has the clipboard open and the refusing flag under one
 * mutex. Texts are handed out as copies, so a later setText cannot change what a caller holds.
 * Neither text nor setText looks at the open handle or the flag; those checks belong to the
 * callers.
 */
#include "platform/pm/clipboard/clipboardstore.h"

namespace pm {

ClipboardStore& ClipboardStore::Instance() {
  static ClipboardStore store;
  return store;
}

bool ClipboardStore::open(HAB hab) {
  std::lock_guard lock(mutex_);
  if (hab == NULLHANDLE || refusing_) return false;
  // Opening again with the same handle succeeds but is not counted, so one close ends it.
  if (openedBy_ != NULLHANDLE && openedBy_ != hab) return false;
  openedBy_ = hab;
  return true;
}

bool ClipboardStore::close(HAB hab) {
  std::lock_guard lock(mutex_);
  if (hab == NULLHANDLE || openedBy_ != hab) return false;
  openedBy_ = NULLHANDLE;
  return true;
}

bool ClipboardStore::isOpenBy(HAB hab) const {
  std::lock_guard lock(mutex_);
  return hab != NULLHANDLE && openedBy_ == hab;
}

std::optional<std::string> ClipboardStore::text(ClipboardKind kind) const {
  std::lock_guard lock(mutex_);
  return kind == ClipboardKind::kClipboard ? clipboard_ : primary_;
}

void ClipboardStore::setText(std::optional<std::string> text, ClipboardKind kind) {
  std::lock_guard lock(mutex_);
  (kind == ClipboardKind::kClipboard ? clipboard_ : primary_) = std::move(text);
}

void ClipboardStore::setRefusing(bool refusing) {
  std::lock_guard lock(mutex_);
  refusing_ = refusing;
  // Whoever had it open loses it, and their close then returns false.
  if (refusing_) openedBy_ = NULLHANDLE;
}

bool ClipboardStore::refusing() const {
  std::lock_guard lock(mutex_);
  return refusing_;
}

}  // namespace pm
