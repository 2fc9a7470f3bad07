/*
 * Holds the text, selection and edit log of an MLE in step. Callers may pass out-of-range
 * positions, since each is clamped before it serves as an index. Text changes go through replace,
 * which cuts an insertion to the limit, or restore, which refuses an oversized text whole; both
 * log the change and then bring the selection into the new text.
 */
#include "platform/pm/mle/text.h"

#include <algorithm>

namespace pm {

IPT MleText::clamp(IPT at) const {
  return std::clamp<IPT>(at, 0, length());
}

std::string MleText::selectedText() const {
  return text_.substr(static_cast<size_t>(selMin()), static_cast<size_t>(selMax() - selMin()));
}

bool MleText::setLimit(ULONG limit) {
  if (text_.size() > limit) return false;
  limit_ = limit;
  return true;
}

void MleText::select(IPT anchor, IPT cursor) {
  anchor_ = clamp(anchor);
  cursor_ = clamp(cursor);
}

ULONG MleText::replace(IPT from, IPT to, std::string_view bytes) {
  from = clamp(from);
  to = clamp(to);
  if (to < from) std::swap(from, to);
  size_t kept = text_.size() - static_cast<size_t>(to - from);
  // A plain subtraction would wrap if kept exceeded the limit. With limit 10 and 8 bytes of text,
  // replacing 2..4 by 6 bytes keeps 6, has room for 4 and inserts 4; delta is 2, so a cursor at 8
  // moves to 10.
  size_t room = limit_ > kept ? limit_ - kept : 0;
  size_t n = std::min(bytes.size(), room);
  text_.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), bytes.substr(0, n));
  if (n > 0 || to > from) edits_.record(from, to - from, bytes.substr(0, n));
  IPT delta = static_cast<IPT>(n) - (to - from);
  // An end at from stays even for a pure insertion, so a caller that types at the cursor has to
  // advance it itself.
  auto move = [&](IPT p) { return p <= from ? p : p >= to ? p + delta : from; };
  anchor_ = move(anchor_);
  cursor_ = move(cursor_);
  return static_cast<ULONG>(n);
}

bool MleText::restore(const MleSnapshot& snapshot) {
  if (snapshot.text.size() > limit_) return false;
  const std::string& to = snapshot.text;
  if (text_ != to) {
    // The bytes both texts start and end with stay; the edit is what lies between.
    const auto shorter = static_cast<std::ptrdiff_t>(std::min(text_.size(), to.size()));
    const auto prefix =
        std::mismatch(text_.begin(), text_.begin() + shorter, to.begin()).first - text_.begin();
    // The suffix may not reach into the prefix: from "aa" to "aaa" the prefix takes 2 bytes,
    // leaving 0 for the suffix, and the log gets one byte inserted at 2. Unbounded, the removed
    // length would come out negative.
    const auto suffix =
        std::mismatch(text_.rbegin(), text_.rbegin() + (shorter - prefix), to.rbegin()).first -
        text_.rbegin();
    edits_.record(static_cast<IPT>(prefix), static_cast<IPT>(length() - prefix - suffix),
                  std::string_view(to).substr(static_cast<size_t>(prefix),
                                              to.size() - static_cast<size_t>(prefix + suffix)));
  }
  text_ = to;
  // Comes after the text is assigned, because select clamps against the current length.
  select(snapshot.anchor, snapshot.cursor);
  return true;
}

IPT MleText::lineStart(IPT at) const {
  at = clamp(at);
  // The search starts one byte before at, so a line feed at that position still belongs to the
  // line it ends. In "ab\ncd", 2 gives 0 and 3 gives 3. Position 0 has no byte before it to start
  // from.
  auto nl = at == 0 ? std::string::npos : text_.rfind('\n', static_cast<size_t>(at - 1));
  return nl == std::string::npos ? 0 : static_cast<IPT>(nl) + 1;
}

IPT MleText::lineEnd(IPT at) const {
  auto nl = text_.find('\n', static_cast<size_t>(clamp(at)));
  return nl == std::string::npos ? length() : static_cast<IPT>(nl);
}

IPT MleText::lineAbove(IPT at) const {
  IPT start = lineStart(at);
  if (start == 0) return 0;
  IPT column = clamp(at) - start;
  IPT above = lineStart(start - 1);
  // start - 1 is the line feed ending the line above. In "ab\nwxyz", position 6 has column 3, and
  // the shorter line above limits the result to 2.
  return std::min(above + column, start - 1);
}

IPT MleText::lineBelow(IPT at) const {
  IPT end = lineEnd(at);
  if (end == length()) return length();
  IPT column = clamp(at) - lineStart(at);
  // When the text ends with a line feed, this equals the length and the line below is empty.
  IPT below = end + 1;
  return std::min(below + column, lineEnd(below));
}

}  // namespace pm
