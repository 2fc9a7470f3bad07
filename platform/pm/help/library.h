#pragma once
// A help library: the panels the help manager shows, read from a plain text file.
//
// The file is code page 437 text, lines ended by a line feed (a carriage return before it is
// dropped). Its first line is exactly "HELPLIB 1". After it:
//
//   # any text            a comment line, ignored wherever it stands
//   :panel ID TITLE       starts panel ID (1 to 65535, unique) titled TITLE (not empty)
//   :index TERM           an index entry TERM for the panel it stands in
//   - text                a list item of the panel's body
//   other text            body text; lines that follow each other form one paragraph
//   (an empty line)       ends a paragraph or list item
//
// In body text and list items, [[ID|words]] is a link: the words shown, leading to panel ID. A
// body line may not begin with a colon. The library is damaged, and refused whole, when the
// first line is wrong, a directive is unknown or malformed, body text or an index entry stands
// before the first panel, a panel number is out of range or repeated, a title or index term is
// empty, a link is unclosed or names a panel that the library does not hold, the file holds a
// NUL byte or no panel at all, or it is larger than kMaxHelpLibraryBytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/os2def.h"

namespace pm {

constexpr std::size_t kMaxHelpLibraryBytes = 4u << 20;

// A run of body text; a link when `panel` is not 0.
struct HelpSpan {
  std::string text;
  USHORT panel = 0;
};

struct HelpParagraph {
  bool listItem = false;
  std::vector<HelpSpan> spans;
};

struct HelpPanel {
  USHORT id = 0;
  std::string title;
  std::vector<HelpParagraph> body;
};

struct HelpIndexEntry {
  std::string term;
  USHORT panel = 0;
};

class HelpLibrary {
 public:
  // The library the text describes, or nothing with the line and reason in `error`.
  static std::optional<HelpLibrary> Parse(std::string_view text, std::string* error = nullptr);

  // Panels in the order of the file: the library's contents.
  const std::vector<HelpPanel>& panels() const { return panels_; }
  // Index entries sorted by term, letter case aside, then by panel order.
  const std::vector<HelpIndexEntry>& index() const { return index_; }
  const HelpPanel* find(USHORT id) const;

 private:
  std::vector<HelpPanel> panels_;
  std::vector<HelpIndexEntry> index_;
};

// The plain text of a paragraph, links shown as their words.
std::string ParagraphText(const HelpParagraph& paragraph);

}  // namespace pm
