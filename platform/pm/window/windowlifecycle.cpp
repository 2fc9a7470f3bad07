/*
 * Creates and destroys windows, keeping the window table, the parents' child lists and the message
 * queues in step. A new window is in the table and its parent's list before WM_CREATE is sent, so
 * its procedure can already use the handle. Destruction sends WM_DESTROY while the records still
 * exist and removes them afterwards, children before parents. The Locked functions expect the
 * system lock to be held, and since window procedures may change anything, windows are looked up
 * again by handle after a message.
 */
#include <algorithm>
#include <cstring>

#include "platform/driver/driver.h"
#include "platform/pm/system/handles.h"
#include "platform/pm/system/system.h"

namespace pm {

namespace {

// Places the window directly below `behind` in a list that runs topmost first: in {A, B, C},
// behind B gives {A, B, new, C}. A sibling that is not in the list counts as HWND_TOP.
void InsertChild(std::vector<HWND>& list, HWND hwnd, HWND behind) {
  if (behind == HWND_BOTTOM) {
    list.push_back(hwnd);
    return;
  }
  auto at = std::find(list.begin(), list.end(), behind);
  list.insert(at == list.end() || behind == HWND_TOP ? list.begin() : at + 1, hwnd);
}

// The block is a ULONG byte count, then entries of id, length and data. With a four-byte ULONG, a
// count of 12 holds one entry with 4 data bytes: the header is read at 4, the data at 12, and the
// loop ends at 16.
void ApplyPresParams(Window& w, const void* presParams) {
  if (!presParams) return;
  const auto* bytes = static_cast<const BYTE*>(presParams);
  ULONG total = 0;
  std::memcpy(&total, bytes, sizeof total);
  std::size_t at = sizeof(ULONG);
  // The count leaves out its own ULONG, so the end of the block is the count plus that size.
  while (at + 2 * sizeof(ULONG) <= sizeof(ULONG) + total) {
    ULONG id = 0;
    ULONG cb = 0;
    std::memcpy(&id, bytes + at, sizeof id);
    std::memcpy(&cb, bytes + at + sizeof(ULONG), sizeof cb);
    at += 2 * sizeof(ULONG);
    // An entry that claims more data than the block holds ends the reading; the entries before it
    // stay applied.
    if (at + cb > sizeof(ULONG) + total) break;
    w.presParams[id].assign(bytes + at, bytes + at + cb);
    at += cb;
  }
}

// Lists a window before its children, so walking the result backwards meets children before their
// parents.
void Collect(HWND hwnd, std::vector<HWND>& out) {
  Window* w = Sys().find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  for (HWND child : w->children)
    Collect(child, out);
}

}  // namespace

// Destroys the window and everything below it. The lock is given up for a while near the end, so
// callers must not keep record pointers across the call.
bool DestroyLocked(Lock& lock, HWND hwnd) {
  Window* w = Sys().find(hwnd);
  if (!w) return false;
  if (w->destroying) return true;
  std::vector<HWND> doomed;
  Collect(hwnd, doomed);
  // The whole tree is marked before the first message, so a procedure that destroys one of these
  // windows during WM_DESTROY gets true at once instead of starting over.
  for (HWND h : doomed) {
    if (Window* d = Sys().find(h)) d->destroying = true;
  }
  for (HWND h : doomed)
    CallProc(lock, h, WM_DESTROY, nullptr, nullptr, TraceKind::kSent);
  // Children that the procedures made during WM_DESTROY go too.
  std::vector<HWND> all;
  Collect(hwnd, all);
  std::vector<std::unique_ptr<WindowObject>> objects;
  std::vector<std::unique_ptr<Window>> records;
  // Going backwards keeps each parent's record, and so its child list, in place until its children
  // have been unlinked.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    HWND h = *it;
    Window* d = Sys().find(h);
    if (!d) continue;
    if (std::vector<HWND>* siblings = Sys().childList(d->parent)) {
      siblings->erase(std::remove(siblings->begin(), siblings->end(), h), siblings->end());
    }
    if (d->queue) {
      d->queue->invalid.erase({d->serial, h});
      // Sends still queued for this window are completed with a null result before they are
      // dropped, so that none is left open for a window that is gone.
      auto& sends = d->queue->sends;
      for (auto s = sends.begin(); s != sends.end();) {
        if ((*s)->hwnd == h) {
          CompleteSend(**s, nullptr);
          s = sends.erase(s);
        } else {
          ++s;
        }
      }
    }
    if (Sys().focus == h) Sys().focus = NULLHANDLE;
    if (Sys().active == h) Sys().active = NULLHANDLE;
    // The object and the record are moved out rather than erased in place, which puts off their
    // destructors until the lock is released.
    objects.push_back(std::move(d->object));
    auto node = Sys().windows.find(h);
    records.push_back(std::move(node->second));
    Sys().windows.erase(node);
    Sys().notify(h, kDestroyed);
  }
  Sys().bump();
  // Built-in classes' objects may call the window system as they go.
  lock.unlock();
  objects.clear();
  records.clear();
  lock.lock();
  return true;
}

// Destroys the windows of a queue, then empties the queue and removes it from the system.
void RetireQueue(Lock& lock, MessageQueue& queue) {
  // True for a window of this queue whose parent is not of this queue. Destroying just these takes
  // their descendants along.
  auto ownsTopOf = [&](Window& w) {
    Window* parent = Sys().find(w.parent);
    return w.queue.get() == &queue && (!parent || parent->queue.get() != &queue);
  };
  // The search starts afresh after each destruction, because DestroyLocked erases from the table
  // being walked and procedures may create more windows. Windows already being destroyed are
  // skipped: DestroyLocked would return without removing them and the loop would not end.
  for (;;) {
    HWND next = NULLHANDLE;
    for (auto& [hwnd, w] : Sys().windows) {
      if (!w->destroying && ownsTopOf(*w)) {
        next = hwnd;
        break;
      }
    }
    if (!next) break;
    DestroyLocked(lock, next);
  }
  queue.alive = false;
  while (!queue.sends.empty()) {
    CompleteSend(*queue.sends.front(), nullptr);
    queue.sends.pop_front();
  }
  queue.posted.clear();
  ReleaseGateHolds(lock, queue, 0);
  Sys().queues.erase(queue.handle);
  if (ThreadRecord* record = Sys().currentThread()) {
    if (record->queue.get() == &queue) record->queue.reset();
  }
  Sys().wakeAll();
}

// Needs a message queue on the calling thread, a registered class and a parent that has a child
// list; otherwise it returns NULLHANDLE before anything is created. An unknown owner is dropped
// rather than refused.
HWND CreateWindowLocked(Lock& lock, HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x,
                        LONG y, LONG cx, LONG cy, HWND owner, HWND insertBehind, ULONG id,
                        PVOID ctlData, PVOID presParams, ULONG frameFlags) {
  MessageQueue* queue = Sys().currentQueue();
  if (!queue || !className) return NULLHANDLE;
  auto cls = Sys().classes.find(className);
  if (cls == Sys().classes.end()) return NULLHANDLE;
  std::vector<HWND>* siblings = Sys().childList(parent);
  if (!siblings) return NULLHANDLE;
  if (owner != NULLHANDLE && !Sys().find(owner)) owner = NULLHANDLE;

  auto w = std::make_unique<Window>();
  HWND hwnd = NewHandle(HandleKind::kWindow);
  w->handle = hwnd;
  w->windowClass = cls->second;
  w->proc = cls->second->proc;
  w->queue = Sys().queues.at(queue->handle);
  w->parent = parent;
  w->owner = owner;
  w->id = id;
  w->style = style;
  w->text = text ? text : "";
  w->x = x;
  w->y = y;
  w->cx = cx;
  w->cy = cy;
  // With 8-byte pointers, a class asking for 2 bytes gets 8 and one asking for 32 gets 32, all
  // zeroed.
  w->words.assign(std::max<std::size_t>(cls->second->cbWindowData, sizeof(void*)), 0);
  w->frameFlags = frameFlags;
  w->serial = Sys().nextSerial++;
  ApplyPresParams(*w, presParams);
  Sys().windows[hwnd] = std::move(w);
  InsertChild(*siblings, hwnd, insertBehind);
  Sys().notify(hwnd, kCreated);

  CREATESTRUCT cs{};
  cs.pPresParams = presParams;
  cs.pCtlData = ctlData;
  cs.id = id;
  cs.hwndInsertBehind = insertBehind;
  cs.hwndOwner = owner;
  cs.cy = cy;
  cs.cx = cx;
  cs.y = y;
  cs.x = x;
  cs.flStyle = style;
  cs.pszText = text;
  cs.pszClass = className;
  cs.hwndParent = parent;
  MRESULT refused = CallProc(lock, hwnd, WM_CREATE, ctlData, &cs, TraceKind::kSent);
  // The procedure may have destroyed its own window during WM_CREATE.
  if (!Sys().find(hwnd)) return NULLHANDLE;
  // A nonzero answer to WM_CREATE refuses the window, which then still hears WM_DESTROY.
  if (refused) {
    DestroyLocked(lock, hwnd);
    return NULLHANDLE;
  }
  // The style comes from the record, not the argument, because WM_CREATE may have changed it.
  if (Sys().find(hwnd)->style & WS_VISIBLE) InvalidateLocked(hwnd, true);
  return hwnd;
}

}  // namespace pm

using pm::Lock;
using pm::Sys;

HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                     LONG cy, HWND owner, HWND insertBehind, ULONG id, PVOID ctlData,
                     PVOID presParams) {
  Lock lock(Sys().mutex);
  ULONG frameFlags = 0;
  // For a frame, ctlData must point to a FRAMECDATA, as its creation flags are read here.
  if (className && std::strcmp(className, WC_FRAME) == 0 && ctlData) {
    frameFlags = static_cast<const FRAMECDATA*>(ctlData)->flCreateFlags;
  }
  return pm::CreateWindowLocked(lock, parent, className, text, style, x, y, cx, cy, owner,
                                insertBehind, id, ctlData, presParams, frameFlags);
}

BOOL WinDestroyWindow(HWND hwnd) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  // Only the thread whose queue the window belongs to may destroy it.
  if (!w || !w->queue || w->queue->thread != std::this_thread::get_id()) return FALSE;
  return pm::DestroyLocked(lock, hwnd) ? TRUE : FALSE;
}

BOOL WinIsWindow(HAB hab, HWND hwnd) {
  (void)hab;  // any thread may ask about any window
  Lock lock(Sys().mutex);
  // A window is still a window while it hears WM_DESTROY.
  return Sys().find(hwnd) ? TRUE : FALSE;
}

// Returns the replaced procedure so that the new one can pass messages on to it; null means
// nothing was changed.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc) {
  if (!proc) return nullptr;
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return nullptr;
  PFNWP previous = w->proc;
  w->proc = proc;
  return previous;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  // A handle without a record may still have a child list; it answers only for its topmost and
  // bottommost child.
  if (!w) {
    std::vector<HWND>* roots = Sys().childList(hwnd);
    if (!roots || roots->empty()) return NULLHANDLE;
    if (cmd == QW_TOP) return roots->front();
    if (cmd == QW_BOTTOM) return roots->back();
    return NULLHANDLE;
  }
  // A positive step goes down the order, a negative one up: in {A, B, C}, B has C as next and A as
  // previous, and C has no next.
  auto sibling = [&](int step) -> HWND {
    std::vector<HWND>* list = Sys().childList(w->parent);
    if (!list) return NULLHANDLE;
    auto it = std::find(list->begin(), list->end(), hwnd);
    if (it == list->end()) return NULLHANDLE;
    if (step > 0) return it + 1 == list->end() ? NULLHANDLE : *(it + 1);
    return it == list->begin() ? NULLHANDLE : *(it - 1);
  };
  switch (cmd) {
    case QW_NEXT:
      return sibling(1);
    case QW_PREV:
      return sibling(-1);
    case QW_TOP:
      return w->children.empty() ? NULLHANDLE : w->children.front();
    case QW_BOTTOM:
      return w->children.empty() ? NULLHANDLE : w->children.back();
    case QW_OWNER:
    case QW_FRAMEOWNER:
      return w->owner;
    case QW_PARENT:
      return w->parent;
    default:
      return NULLHANDLE;
  }
}

// Searches direct children only, topmost first, so of several with the same id the topmost is
// returned.
HWND WinWindowFromID(HWND parent, ULONG id) {
  Lock lock(Sys().mutex);
  std::vector<HWND>* children = Sys().childList(parent);
  if (!children) return NULLHANDLE;
  for (HWND child : *children) {
    pm::Window* w = Sys().find(child);
    if (w && w->id == id) return child;
  }
  return NULLHANDLE;
}

BOOL WinSetOwner(HWND hwnd, HWND owner) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  // NULLHANDLE clears the owner, but an unknown owner fails here, unlike at creation.
  if (!w || (owner != NULLHANDLE && !Sys().find(owner))) return FALSE;
  w->owner = owner;
  return TRUE;
}
