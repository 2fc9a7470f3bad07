// The reader of the help library's text form (see help/library.h).

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>

#include "platform/pm/help/library.h"

namespace pm {
namespace {

constexpr std::string_view kFirstLine = "HELPLIB 1";

// The line is 0 when the text is refused before its first line is read: too large, holding a NUL,
// or empty.
struct Failure {
  std::size_t line;
  std::string reason;
};

bool ParseId(std::string_view digits, USHORT& id) {
  // Wider than USHORT, so that 65536 is seen and refused instead of wrapping to 0. The end test
  // refuses trailing characters, as in "12x".
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 0xFFFF)
    return false;
  id = static_cast<USHORT>(value);
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// Folds only A to Z. Other bytes compare as unsigned values, so code page 437 letters above 127
// sort after ASCII. When one term begins the other, the shorter comes first: "Key" against "keys"
// gives 3 - 4 = -1.
int CompareFolded(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : static_cast<unsigned char>(a[i]);
    const int y = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : static_cast<unsigned char>(b[i]);
    if (x != y) return x - y;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// Good for one read: line numbers, panels and links pile up in the members and are not reset.
// read() hands each line to line(), which passes it to directive() or bodyText(); the first
// failure stops the reading.
class Reader {
 public:
  bool read(std::string_view text, std::vector<HelpPanel>& panels,
            std::vector<HelpIndexEntry>& index, Failure& failure);

 private:
  bool line(std::string_view text);
  bool directive(std::string_view text);
  bool bodyText(std::string_view text, bool listItem);
  // Lines of one paragraph are joined with a space.
  bool appendSpans(std::string_view text, bool continued, HelpParagraph& paragraph);
  // Returns false so that a caller can record the reason and leave in one statement. The line
  // reported is whatever lineNo_ holds at that moment.
  bool fail(std::string reason) {
    failure_ = {lineNo_, std::move(reason)};
    return false;
  }

  std::vector<HelpPanel> panels_;
  std::vector<HelpIndexEntry> index_;
  std::vector<std::pair<USHORT, std::size_t>> links_;  // panel named, line it stands on
  std::set<USHORT> ids_;
  bool inParagraph_ = false;
  std::size_t lineNo_ = 0;
  Failure failure_;
};

bool Reader::read(std::string_view text, std::vector<HelpPanel>& panels,
                  std::vector<HelpIndexEntry>& index, Failure& failure) {
  bool ok = true;
  if (text.size() > kMaxHelpLibraryBytes) {
    ok = fail("larger than a help library can be");
  } else if (text.find('\0') != std::string_view::npos) {
    ok = fail("holds a NUL byte");
  }
  bool first = true;
  while (ok && !text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view current = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
    ++lineNo_;
    if (first) {
      first = false;
      if (current != kFirstLine) ok = fail("the first line is not \"HELPLIB 1\"");
      continue;
    }
    ok = line(current);
  }
  // Still true only if the loop took no line at all, which means empty text.
  if (ok && first) ok = fail("empty");
  if (ok && panels_.empty()) ok = fail("holds no panel");
  // Links wait until all panels are known, because a link may lead to a panel further down.
  // lineNo_ is set back so that the failure names the link's line, not the last one.
  for (std::size_t i = 0; ok && i < links_.size(); ++i) {
    if (ids_.count(links_[i].first) == 0) {
      lineNo_ = links_[i].second;
      ok = fail("a link names panel " + std::to_string(links_[i].first) +
                ", which the library does not hold");
    }
  }
  if (!ok) {
    failure = failure_;
    return false;
  }
  // Entries were added in panel order, and a stable sort keeps that order among equal terms.
  std::stable_sort(index_.begin(), index_.end(),
                   [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                     return CompareFolded(a.term, b.term) < 0;
                   });
  panels = std::move(panels_);
  index = std::move(index_);
  return true;
}

bool Reader::line(std::string_view text) {
  // Tested before the blank line and without touching inParagraph_, so a comment between two lines
  // of text does not split their paragraph.
  if (!text.empty() && text.front() == '#') return true;
  if (Trim(text).empty()) {
    inParagraph_ = false;
    return true;
  }
  if (text.front() == ':') return directive(text);
  // The space is required: "-5 degrees" is ordinary text. Plain lines after an item continue it,
  // since bodyText() leaves inParagraph_ set.
  if (text.size() >= 2 && text[0] == '-' && text[1] == ' ') {
    inParagraph_ = false;
    return bodyText(text.substr(2), true);
  }
  return bodyText(text, false);
}

bool Reader::directive(std::string_view text) {
  // Needed before a new panel above all: its body starts empty, and bodyText() would otherwise
  // call back() on it.
  inParagraph_ = false;
  const std::size_t space = text.find(' ');
  const std::string_view name = text.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space + 1));
  if (name == ":panel") {
    // For ":panel 12 Saving files", rest is "12 Saving files" and gap is 2, giving id 12 and title
    // "Saving files".
    const std::size_t gap = rest.find(' ');
    USHORT id = 0;
    if (!ParseId(rest.substr(0, gap), id)) return fail("a panel number must be 1 to 65535");
    const std::string_view title =
        gap == std::string_view::npos ? std::string_view{} : Trim(rest.substr(gap + 1));
    if (title.empty()) return fail("panel " + std::to_string(id) + " has no title");
    if (!ids_.insert(id).second) return fail("panel " + std::to_string(id) + " is repeated");
    panels_.push_back({id, std::string(title), {}});
    return true;
  }
  if (name == ":index") {
    if (panels_.empty()) return fail("an index entry stands before the first panel");
    if (rest.empty()) return fail("an index entry has no term");
    index_.push_back({std::string(rest), panels_.back().id});
    return true;
  }
  return fail("unknown directive " + std::string(name));
}

bool Reader::bodyText(std::string_view text, bool listItem) {
  if (panels_.empty()) return fail("text stands before the first panel");
  std::vector<HelpParagraph>& body = panels_.back().body;
  // Worked out before the flag and the body change. An item with no words yet has no spans, so the
  // next line joins it without a leading space.
  const bool continued = inParagraph_ && !body.back().spans.empty();
  if (!inParagraph_) body.push_back({listItem, {}});
  inParagraph_ = true;
  return appendSpans(Trim(text), continued, body.back());
}

// "See [[12|Saving]] now" becomes three spans: "See " with panel 0, "Saving" with 12, " now" with
// 0. Plain text extends a plain span before it but starts a new one after a link, so the link's
// words do not grow.
bool Reader::appendSpans(std::string_view text, bool continued, HelpParagraph& paragraph) {
  auto addText = [&](std::string_view words) {
    if (words.empty()) return;
    if (!paragraph.spans.empty() && paragraph.spans.back().panel == 0)
      paragraph.spans.back().text += words;
    else
      paragraph.spans.push_back({std::string(words), 0});
  };
  if (continued) addText(" ");
  while (!text.empty()) {
    const std::size_t open = text.find("[[");
    if (open == std::string_view::npos) {
      addText(text);
      break;
    }
    addText(text.substr(0, open));
    const std::size_t close = text.find("]]", open + 2);
    if (close == std::string_view::npos) return fail("a link is not closed with ]]");
    const std::string_view link = text.substr(open + 2, close - open - 2);
    const std::size_t bar = link.find('|');
    USHORT id = 0;
    // The number is not trimmed, so "[[ 12|words]]" is refused.
    if (bar == std::string_view::npos || !ParseId(link.substr(0, bar), id))
      return fail("a link must read [[panel|words]]");
    const std::string_view words = Trim(link.substr(bar + 1));
    if (words.empty()) return fail("a link has no words");
    paragraph.spans.push_back({std::string(words), id});
    links_.emplace_back(id, lineNo_);
    text = text.substr(close + 2);
  }
  return true;
}

}  // namespace

std::optional<HelpLibrary> HelpLibrary::Parse(std::string_view text, std::string* error) {
  // Filled only when the whole text is accepted, so a failed parse yields no partial library.
  HelpLibrary library;
  Reader reader;
  Failure failure;
  if (!reader.read(text, library.panels_, library.index_, failure)) {
    if (error) *error = "line " + std::to_string(failure.line) + ": " + failure.reason;
    return std::nullopt;
  }
  return library;
}

}  // namespace pm
