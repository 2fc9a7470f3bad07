/*
 * Carries cards between deck files, the global cardTable and UTF-8 Card values. LoadDeck fills the
 * table and SaveDeck writes it out; the functions that list or read slots work on whatever it
 * holds, so a deck has to be loaded first. Prepare goes the other way, from a Card to a record and
 * a list of what was altered, and leaves the table alone.
 */
#include "cards-cli/deckops.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/fieldtext.h"
#include "cards-cli/charset.h"
#include "cards-cli/io.h"
#include "cards-cli/report.h"
#include "cards/cardfile.h"

namespace cardscli {

namespace {

std::string FieldText(const char* field, std::size_t size) {
  return std::string(field, FieldTextLength(field, size));
}

// Counts bytes, which equal characters only once the text is in code page 437.
void CutTo(std::string* bytes, std::size_t limit, const char* what,
           std::vector<std::string>* changes) {
  if (bytes->size() <= limit) return;
  changes->push_back(std::string(what) + " cut to " + std::to_string(limit) +
                     " characters (it had " + std::to_string(bytes->size()) + ")");
  bytes->resize(limit);
}

// A carriage return before a line feed is dropped and one standing alone becomes a line feed, so
// "a\r\nb\rc" gives "a\nb\nc".
std::string LineFeeds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

}  // namespace

void LoadDeck(const std::string& path, bool mayBeNew) {
  // Cleared first, so that a deck still to be created starts with a count of 0.
  std::memset(&cardTable, 0, sizeof cardTable);
  const std::string file = path == "-" ? "/dev/stdin" : path;
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    // Only a missing file is let through; a path that fails for another reason is a problem even
    // where a new deck is allowed.
    if (errno == ENOENT && mayBeNew) return;
    throw Problem(path + ": cannot be read: " + std::strerror(errno));
  }
  if (S_ISDIR(info.st_mode)) throw Problem(path + ": is a folder, not a card file");
  if (!ReadCardFile(file.c_str(), nullptr)) {
    // Asked after the failure, to tell a file that may not be read from one whose content was
    // turned down.
    if (::access(file.c_str(), R_OK) != 0)
      throw Problem(path + ": cannot be read: " + std::strerror(errno));
    throw Problem(path + ": is not a card file (tessary-cards check says why)");
  }
}

void SaveDeck(const std::string& path) {
  if (path == "-")
    return WriteOutput(
        "-", std::string_view(reinterpret_cast<const char*>(&cardTable), sizeof cardTable));
  if (!WriteCardFile(path.c_str()))
    throw Problem(path + ": cannot be written; the file holds what it held before");
}

std::vector<LONG> SlotsInOrder() {
  std::vector<LONG> slots;
  // The sortOrder in entry k is the slot of the card at position k, not the position of card k:
  // values 2, 0, 1 put slot 2 first.
  for (LONG k = 0; k < cardTable.count; ++k)
    slots.push_back(static_cast<LONG>(cardTable.cards[k].sortOrder));
  return slots;
}

std::vector<LONG> SlotsWithTab(const std::string& tab) {
  const std::string wanted = ToCp437(tab).bytes;
  std::vector<LONG> slots;
  for (LONG slot : SlotsInOrder())
    if (CompareNoCase(cardTable.cards[slot].tabText, wanted.c_str()) == 0) slots.push_back(slot);
  return slots;
}

// The slot must lie within the table; callers take it from the count or the sort order.
Card CardAt(LONG slot) {
  const CardRecord& record = cardTable.cards[slot];
  return {ToUtf8(FieldText(record.tabText, sizeof record.tabText)),
          ToUtf8(FieldText(record.notes, sizeof record.notes))};
}

std::vector<Card> CardsInSlotOrder() {
  std::vector<Card> cards;
  for (LONG slot = 0; slot < cardTable.count; ++slot)
    cards.push_back(CardAt(slot));
  return cards;
}

Prepared Prepare(const Card& card) {
  // The braces zero the record, so a text shorter than its field is followed by zeros; the memcpy
  // calls below add no end of their own.
  Prepared prepared{};
  std::string tab = LineFeeds(card.tab);
  // A tab text is one line.
  for (char& c : tab) {
    if (c == '\n' || c == '\t') {
      c = ' ';
      // Looking at the last entry is enough, as this loop adds no other kind of change.
      if (prepared.changes.empty() || prepared.changes.back() != "line breaks became spaces")
        prepared.changes.emplace_back("line breaks became spaces");
    }
  }
  Encoded tabText = ToCp437(tab);
  Encoded notes = ToCp437(LineFeeds(card.notes));
  // Each change is said once per card, however often it happened.
  for (auto* encoded : {&tabText, &notes})
    for (const std::string& change : encoded->changes)
      if (std::find(prepared.changes.begin(), prepared.changes.end(), change) ==
          prepared.changes.end())
        prepared.changes.push_back(change);
  // Cut after the conversion, which can lengthen a text: a euro sign becomes the three characters
  // EUR.
  CutTo(&tabText.bytes, kTabTextLimit, "tab text", &prepared.changes);
  CutTo(&notes.bytes, kNotesLimit, "notes", &prepared.changes);
  std::memcpy(prepared.record.tabText, tabText.bytes.data(), tabText.bytes.size());
  std::memcpy(prepared.record.notes, notes.bytes.data(), notes.bytes.size());
  return prepared;
}

std::string TabShown(const CardRecord& record) {
  return Quoted(ToUtf8(FieldText(record.tabText, sizeof record.tabText)));
}

// The comparison stops at the end of each text, so leftover bytes behind it do not count, while
// upper and lower case do. The sort order is left out.
bool SameCard(const CardRecord& a, const CardRecord& b) {
  return std::strncmp(a.tabText, b.tabText, sizeof a.tabText) == 0 &&
         std::strncmp(a.notes, b.notes, sizeof a.notes) == 0;
}

}  // namespace cardscli
