#pragma once
// The text of an MLE: code page 437 bytes, a line break being one line-feed byte, with a
// selection (anchor and cursor, equal when nothing is selected) and a text limit that the text
// never exceeds: every insertion is cut to what fits. Every change of the text enters its edit
// log, through which a driver shows it.

#include <string>
#include <string_view>

#include "platform/pm/mle/editlog.h"
#include "platform/pm/pmmle.h"

namespace pm {

struct MleSnapshot {
  std::string text;
  IPT anchor = 0;
  IPT cursor = 0;
};

class MleText {
 public:
  static constexpr ULONG kDefaultLimit = 4096;

  const std::string& text() const { return text_; }
  const MleEditLog& edits() const { return edits_; }
  IPT length() const { return static_cast<IPT>(text_.size()); }
  IPT anchor() const { return anchor_; }
  IPT cursor() const { return cursor_; }
  IPT selMin() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
  IPT selMax() const { return anchor_ < cursor_ ? cursor_ : anchor_; }
  bool hasSelection() const { return anchor_ != cursor_; }
  std::string selectedText() const;

  ULONG limit() const { return limit_; }
  // Refused (false) when the text is already longer than the new limit.
  bool setLimit(ULONG limit);

  // Clamped into the text.
  void select(IPT anchor, IPT cursor);

  // Replaces the bytes from..to (clamped, either order) with as much of bytes as the limit
  // leaves room for; returns the number inserted. Selection ends inside the replaced range move
  // to its start, ends behind it move with the text; an end at from stays where it is.
  ULONG replace(IPT from, IPT to, std::string_view bytes);

  MleSnapshot snapshot() const { return {text_, anchor_, cursor_}; }
  // False, changing nothing, when the snapshot's text exceeds the limit. The log holds it as the
  // one edit that turns the text into the snapshot's, so an undo of a typed byte is one byte.
  bool restore(const MleSnapshot& snapshot);

  // Positions for cursor movement.
  IPT lineStart(IPT at) const;
  IPT lineEnd(IPT at) const;
  IPT lineAbove(IPT at) const;  // same column on the line above, or the line's end if shorter
  IPT lineBelow(IPT at) const;

 private:
  IPT clamp(IPT at) const;

  std::string text_;
  MleEditLog edits_;
  IPT anchor_ = 0;
  IPT cursor_ = 0;
  ULONG limit_ = kDefaultLimit;
};

}  // namespace pm
