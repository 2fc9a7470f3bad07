/*
 * Keeps the pages in a vector whose order is the notebook's page order and answers queries by
 * walking it. Identifiers become positions through indexOf, afresh on each call because an
 * insertion or erasure shifts the positions behind it. An identifier that is not found ends in 0,
 * false or nullptr, not in an error. The pointers from find lead into the vector, so do not keep
 * them across an insert, erase or clear.
 */
#include "platform/pm/notebook/pages.h"

#include <algorithm>
#include <atomic>

namespace pm {

namespace {

ULONG NewPageId() {
  static std::atomic<ULONG> counter{0};
  ULONG id = ++counter;
  if (id == 0) id = ++counter;  // after four thousand million pages 0 would name a page
  return id;
}

// One shared bit is enough: a filter of BKA_MAJOR | BKA_MINOR accepts a page that has either.
bool Matches(const NotebookPage& page, USHORT styleFilter) {
  return styleFilter == 0 || (page.style & styleFilter) != 0;
}

}  // namespace

std::ptrdiff_t NotebookPages::indexOf(ULONG id) const {
  if (id == 0) return -1;
  auto it = std::find_if(pages_.begin(), pages_.end(), [id](auto& p) { return p.id == id; });
  return it == pages_.end() ? -1 : it - pages_.begin();
}

ULONG NotebookPages::insert(ULONG reference, USHORT style, USHORT order) {
  std::ptrdiff_t at = 0;
  switch (order) {
    case BKA_FIRST:
      at = 0;
      break;
    case BKA_LAST:
      at = static_cast<std::ptrdiff_t>(pages_.size());
      break;
    case BKA_NEXT:
    case BKA_PREV: {
      std::ptrdiff_t ref = indexOf(reference);
      if (ref < 0) return 0;
      // The vector inserts before position at: with the reference at 2, BKA_NEXT gives 3, while
      // BKA_PREV gives 2 and pushes the reference to 3.
      at = order == BKA_NEXT ? ref + 1 : ref;
      break;
    }
    default:
      return 0;
  }
  NotebookPage page;
  page.id = NewPageId();
  page.style = style;
  pages_.insert(pages_.begin() + at, page);
  return page.id;
}

bool NotebookPages::erase(ULONG id) {
  std::ptrdiff_t i = indexOf(id);
  if (i < 0) return false;
  pages_.erase(pages_.begin() + i);
  return true;
}

const NotebookPage* NotebookPages::find(ULONG id) const {
  std::ptrdiff_t i = indexOf(id);
  return i < 0 ? nullptr : &pages_[static_cast<size_t>(i)];
}

NotebookPage* NotebookPages::find(ULONG id) {
  std::ptrdiff_t i = indexOf(id);
  return i < 0 ? nullptr : &pages_[static_cast<size_t>(i)];
}

ULONG NotebookPages::first(USHORT styleFilter) const {
  for (auto& p : pages_)
    if (Matches(p, styleFilter)) return p.id;
  return 0;
}

ULONG NotebookPages::last(USHORT styleFilter) const {
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
    if (Matches(*it, styleFilter)) return it->id;
  return 0;
}

ULONG NotebookPages::next(ULONG id, USHORT styleFilter) const {
  std::ptrdiff_t i = indexOf(id);
  if (i < 0) return 0;
  for (size_t k = static_cast<size_t>(i) + 1; k < pages_.size(); ++k)
    if (Matches(pages_[k], styleFilter)) return pages_[k].id;
  return 0;
}

ULONG NotebookPages::prev(ULONG id, USHORT styleFilter) const {
  std::ptrdiff_t i = indexOf(id);
  // An unknown identifier gives i = -1, so k starts at -2 and the loop is skipped. next needs its
  // own check, because -1 + 1 would start at the first page.
  for (std::ptrdiff_t k = i - 1; k >= 0; --k)
    if (Matches(pages_[static_cast<size_t>(k)], styleFilter))
      return pages_[static_cast<size_t>(k)].id;
  return 0;
}

ULONG NotebookPages::count(ULONG start, USHORT range) const {
  std::ptrdiff_t from = start == 0 ? 0 : indexOf(start);
  if (from < 0 || pages_.empty()) return 0;
  USHORT stop = range & (BKA_MAJOR | BKA_MINOR);
  ULONG n = 0;
  // The start page counts whatever its style, or a count from a major page would stop at once.
  // Pages styled major, minor, none, major give 3 from the first with BKA_MAJOR.
  for (size_t k = static_cast<size_t>(from); k < pages_.size(); ++k, ++n)
    if (stop != 0 && k != static_cast<size_t>(from) && (pages_[k].style & stop) != 0) break;
  return n;
}

}  // namespace pm
