/*
 * Keeps the item texts and the selected index in step: insert, remove and clear each adjust
 * selection_ along with items_. Index arguments are checked through item(), whose nullptr means
 * out of range.
 */
#include "platform/pm/controls/listitems.h"

#include <algorithm>

namespace pm {

namespace {

unsigned char Fold(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

}  // namespace

int CompareItemTexts(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Fold gives unsigned bytes, so those above 0x7F sort after ASCII.
    const int diff = Fold(a[i]) - Fold(b[i]);
    if (diff != 0) return diff;
  }
  // When one text begins the other, the shorter comes first: "ab" before "ABC".
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

const std::string* ListItems::item(LONG index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return nullptr;
  return &items_[static_cast<std::size_t>(index)];
}

LONG ListItems::insert(LONG where, const std::string& text) {
  std::size_t at = items_.size();
  if (where == LIT_SORTASCENDING || where == LIT_SORTDESCENDING) {
    // Equal texts keep their order of insertion.
    const int sign = where == LIT_SORTASCENDING ? 1 : -1;
    // Finds the first item that belongs after the new one, which assumes the list is already in
    // that order. Adding "APPLE" to "Apple", "pear" ascending gives index 1.
    const auto next = std::find_if(items_.begin(), items_.end(), [&](const std::string& item) {
      return sign * CompareItemTexts(item, text) > 0;
    });
    at = static_cast<std::size_t>(next - items_.begin());
  } else if (where != LIT_END) {
    // A position equal to the count is valid and appends.
    if (where < 0 || static_cast<std::size_t>(where) > items_.size()) return LIT_ERROR;
    at = static_cast<std::size_t>(where);
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), text);
  // An insertion at the selected index pushes that item down too: selection 2, insertion at 2,
  // selection 3.
  if (selection_ && *selection_ >= at) ++*selection_;
  return static_cast<LONG>(at);
}

bool ListItems::remove(LONG index) {
  if (item(index) == nullptr) return false;
  const auto at = static_cast<std::size_t>(index);
  items_.erase(items_.begin() + index);
  if (selection_ && *selection_ == at) {
    selection_.reset();
  } else if (selection_ && *selection_ > at) {
    --*selection_;
  }
  return true;
}

void ListItems::clear() {
  items_.clear();
  selection_.reset();
}

bool ListItems::setText(LONG index, const std::string& text) {
  if (item(index) == nullptr) return false;
  // The item keeps its place; a sorted list is not sorted again.
  items_[static_cast<std::size_t>(index)] = text;
  return true;
}

bool ListItems::select(LONG index, bool selected) {
  if (item(index) == nullptr) return false;
  const auto at = static_cast<std::size_t>(index);
  if (selected) {
    selection_ = at;
  } else if (selection_ == at) {
    selection_.reset();
  }
  return true;
}

}  // namespace pm
