/*
 * Turns an address-book entry into a card, and recognises telephone and e-mail lines in a card's
 * notes. CardOf chooses the tab text first, since the full name goes into the notes only when it
 * differs from the tab, then appends the labelled lines and the note. ClassifyLine works the other
 * way: its pattern accepts the Tel and Email lines that AddLines writes. Trimmed and Lines also
 * serve the CSV and vCard readers.
 */
#include "cards-cli/formats/contact.h"

#include <regex>

namespace cardscli {

namespace {

bool HasLine(const std::string& text, const std::string& line) {
  for (const std::string& l : Lines(text))
    if (Trimmed(l) == line) return true;
  return false;
}

std::string LastWord(const std::string& text) {
  const std::string t = Trimmed(text);
  const auto space = t.find_last_of(" \t");
  return space == std::string::npos ? t : t.substr(space + 1);
}

void AddLines(const std::vector<Typed>& values, const char* label, const std::string& note,
              std::string* notes) {
  for (const Typed& t : values) {
    const std::string value = Trimmed(t.value);
    // A value found anywhere in the note is left out, even in the middle of a line; HasLine, by
    // contrast, wants a whole trimmed line.
    if (value.empty() || note.find(value) != std::string::npos) continue;
    if (!notes->empty()) *notes += '\n';
    *notes += label;
    if (!t.types.empty()) *notes += " (" + t.types + ")";
    *notes += ": " + value;
  }
}

}  // namespace

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Never returns an empty vector: "" gives one empty line and "a\n" gives "a" and "", so a caller
// may take front() unchecked.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (;;) {
    const auto nl = text.find('\n', at);
    lines.push_back(text.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
    if (nl == std::string::npos) return lines;
    at = nl + 1;
  }
}

Card CardOf(const Contact& contact) {
  Card card;
  card.tab = Trimmed(contact.familyName);
  if (card.tab.empty()) card.tab = LastWord(contact.fullName);
  if (card.tab.empty()) card.tab = Trimmed(contact.organisation);
  const std::string fullName = Trimmed(contact.fullName);
  if (!fullName.empty() && fullName != card.tab && !HasLine(contact.note, fullName))
    card.notes = fullName;
  AddLines(contact.addresses, kAddressLabel, contact.note, &card.notes);
  AddLines(contact.phones, kPhoneLabel, contact.note, &card.notes);
  AddLines(contact.emails, kEmailLabel, contact.note, &card.notes);
  if (!contact.note.empty()) {
    if (!card.notes.empty()) card.notes += '\n';
    card.notes += contact.note;
  }
  return card;
}

NotesLine ClassifyLine(const std::string& line) {
  // Group 2 is the types and group 3 the value: "Tel (work): +1 555 0100" gives "work" and "+1 555
  // 0100". Without a known label, group 3 is the whole trimmed line.
  static const std::regex labelled(
      R"(^\s*(?:(tel|phone|telephone|mobile|cell|fax|e-?mail)\s*(?:\(([^)]*)\))?\s*:\s*)?(.*?)\s*$)",
      std::regex::icase);
  static const std::regex phone(R"(^\+?[0-9][0-9 ()./-]*[0-9]$)");
  static const std::regex email(R"(^[^\s@<>(),;:"]+@[^\s@<>(),;:"]+\.[^\s@<>(),;:"]+$)");
  std::smatch m;
  if (!std::regex_match(line, m, labelled)) return {nullptr, {}};
  const std::string value = m[3];
  const std::string types = m[2];
  std::size_t digits = 0;
  for (char c : value)
    digits += c >= '0' && c <= '9';
  // The value alone decides the kind; the label only supplies types. Five digits are the least, so
  // "2024" stays an ordinary line.
  if (digits >= 5 && std::regex_match(value, phone)) return {kPhoneLabel, {types, value}};
  if (std::regex_match(value, email)) return {kEmailLabel, {types, value}};
  return {nullptr, {}};
}

}  // namespace cardscli
