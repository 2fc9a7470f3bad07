#pragma once
// The ordered pages of one notebook. Identifiers come from one process-wide counter and are never
// reused within a process, so an identifier that once named a deleted page never names a new one
// (a program comparing identifiers across a rebuild always sees a change).

#include <string>
#include <vector>

#include "platform/pm/pmbook.h"

namespace pm {

struct NotebookPage {
  ULONG id = 0;
  USHORT style = 0;  // BKA_MAJOR, BKA_MINOR, BKA_AUTOPAGESIZE ... as inserted
  std::string tabText;
  HWND window = NULLHANDLE;
  ULONG data = 0;
};

class NotebookPages {
 public:
  // order is BKA_FIRST, BKA_LAST, BKA_NEXT or BKA_PREV (the last two relative to reference).
  // Returns the new page's identifier, 0 when the order or the reference is not valid.
  ULONG insert(ULONG reference, USHORT style, USHORT order);
  bool erase(ULONG id);
  void clear() { pages_.clear(); }

  const NotebookPage* find(ULONG id) const;
  NotebookPage* find(ULONG id);
  const std::vector<NotebookPage>& pages() const { return pages_; }
  bool empty() const { return pages_.empty(); }

  // Page identifiers in order; styleFilter (BKA_MAJOR or BKA_MINOR, 0 for any) limits the
  // search to pages whose style has that bit. 0 when there is none.
  ULONG first(USHORT styleFilter = 0) const;
  ULONG last(USHORT styleFilter = 0) const;
  ULONG next(ULONG id, USHORT styleFilter = 0) const;
  ULONG prev(ULONG id, USHORT styleFilter = 0) const;

  // Number of pages from start (0: the first page) up to the end or, with BKA_MAJOR or BKA_MINOR,
  // up to the next page after start with that style bit. 0 when start names no page.
  ULONG count(ULONG start, USHORT range) const;

 private:
  std::ptrdiff_t indexOf(ULONG id) const;
  std::vector<NotebookPage> pages_;
};

}  // namespace pm
