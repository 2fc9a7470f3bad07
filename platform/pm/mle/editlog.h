#pragma once
// The latest edits of an MLE's text, numbered, so that a driver shows a change by applying the
// edits made since the text it shows instead of replacing the whole text. Revision 0 is the empty
// text every MLE starts with; each change of the text, however it is made, is one edit.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pm/pmmle.h"

namespace pm {

// The bytes at..at+removed were replaced with inserted.
struct MleEdit {
  IPT at = 0;
  IPT removed = 0;
  std::string inserted;
};

class MleEditLog {
 public:
  // Between two flushes of the driver there are a few edits at most (a page load is a clear and
  // an import); a driver that missed more shows the whole text.
  static constexpr std::uint64_t kKept = 8;

  std::uint64_t revision() const { return revision_; }
  // The edit that made the revision, or nullptr when it is not kept (or not made).
  const MleEdit* edit(std::uint64_t revision) const;
  // True when every edit after the revision is kept.
  bool keepsSince(std::uint64_t revision) const;

  void record(IPT at, IPT removed, std::string_view inserted);

 private:
  std::array<MleEdit, kKept> edits_{};
  std::uint64_t revision_ = 0;
};

}  // namespace pm
