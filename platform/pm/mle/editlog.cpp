/*
 * Keeps numbered edits in a ring where revision r sits in slot r % kKept, so a new edit overwrites
 * the one kKept revisions older.
 */
#include "platform/pm/mle/editlog.h"

namespace pm {

const MleEdit* MleEditLog::edit(std::uint64_t revision) const {
  if (revision == 0 || revision > revision_ || revision_ - revision >= kKept) return nullptr;
  return &edits_[revision % kKept];
}

bool MleEditLog::keepsSince(std::uint64_t revision) const {
  // At revision 10 the edits 3 to 10 are held: edit(2) is nullptr, yet keepsSince(2) is true
  // because it needs edits from 3 on.
  return revision <= revision_ && revision_ - revision <= kKept;
}

void MleEditLog::record(IPT at, IPT removed, std::string_view inserted) {
  ++revision_;
  MleEdit& edit = edits_[revision_ % kKept];
  edit.at = at;
  edit.removed = removed;
  edit.inserted.assign(inserted);
}

}  // namespace pm
