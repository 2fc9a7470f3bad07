#pragma once
// The items of a list box or a combination box's list, with at most one selected item. The
// selection stays with its item when items are inserted or deleted before it.

#include <optional>
#include <string>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm {

class ListItems {
 public:
  const std::vector<std::string>& items() const { return items_; }
  std::size_t count() const { return items_.size(); }
  std::optional<std::size_t> selection() const { return selection_; }
  const std::string* item(LONG index) const;

  // `where` is a position or LIT_END, LIT_SORTASCENDING, LIT_SORTDESCENDING; the result is the
  // new item's index, or LIT_ERROR for a position past the end.
  LONG insert(LONG where, const std::string& text);
  bool remove(LONG index);
  void clear();
  bool setText(LONG index, const std::string& text);

  // Selects the item, or takes the selection away from it; false for an index out of range.
  bool select(LONG index, bool selected);

 private:
  std::vector<std::string> items_;
  std::optional<std::size_t> selection_;
};

// The order of sorted lists: the ASCII letters compared regardless of case, other bytes as they
// are; negative, zero or positive.
int CompareItemTexts(const std::string& a, const std::string& b);

}  // namespace pm
