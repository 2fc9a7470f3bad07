// Any bytes as a card file: a refused read leaves the table as it was; a deck read is well formed
// and stays so through search, insert and delete, and a save and a read give back its bytes.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "cards/cardfile.h"
#include "cards/cardtable.h"
#include "cards/search.h"
#include "fuzz/require.h"

namespace {

// Memory-backed, so that the flushes of every save cost nothing; removed when the run ends.
class Folder {
 public:
  Folder() {
    std::string pattern = "/dev/shm/tessary-fuzz-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Terminated(const char* field, std::size_t size) {
  return std::memchr(field, 0, size) != nullptr;
}

void RequireWellFormed() {
  Require(cardTable.count >= 0 && cardTable.count <= CARD_SLOTS);
  bool seen[CARD_SLOTS] = {};
  for (LONG i = 0; i < cardTable.count; ++i) {
    const CardRecord& card = cardTable.cards[i];
    Require(Terminated(card.tabText, sizeof card.tabText));
    Require(Terminated(card.notes, sizeof card.notes));
    Require(card.sortOrder < static_cast<ULONG>(cardTable.count) && !seen[card.sortOrder]);
    seen[card.sortOrder] = true;
  }
}

bool HoldsPage(ULONG pageId) {
  for (LONG i = 0; i < cardTable.count; ++i)
    if (cardTable.cards[i].pageId == pageId) return true;
  return false;
}

// The table a read overlays: two cards, and bytes behind them that a short file leaves.
CardTable StartingTable() {
  CardTable table{};
  std::memset(&table, 0x5A, sizeof table);
  table.count = 2;
  for (LONG i = 0; i < 2; ++i) {
    table.cards[i] = CardRecord{};
    table.cards[i].pageId = static_cast<ULONG>(i + 1);
    table.cards[i].sortOrder = static_cast<ULONG>(i);
  }
  std::strcpy(table.cards[0].tabText, "Ames");
  std::strcpy(table.cards[1].tabText, "Cole");
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  const std::string in = folder.path() + "/in.tsy";
  const std::string out = folder.path() + "/out.tsy";
  std::ofstream(in, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  static const CardTable start = StartingTable();
  cardTable = start;
  if (!ReadCardFile(in.c_str(), nullptr)) {
    Require(std::memcmp(&cardTable, &start, sizeof cardTable) == 0);
    return 0;
  }
  RequireWellFormed();

  const CardTable read = cardTable;
  Require(WriteCardFile(out.c_str()) == TRUE);
  Require(FileBytes(out) == std::string(reinterpret_cast<const char*>(&read), sizeof read));
  cardTable = CardTable{};
  Require(ReadCardFile(out.c_str(), nullptr) == TRUE);
  Require(std::memcmp(&cardTable, &read, sizeof cardTable) == 0);

  // The input's first bytes, as a user might type them, are searched for on every card.
  char text[9] = {};
  std::memcpy(text, data, std::min<std::size_t>(size, 8));
  for (LONG position = -1; position <= cardTable.count; ++position) {
    for (const BOOL caseSensitive : {FALSE, TRUE}) {
      const ULONG found = SearchCard(position, text, caseSensitive);
      Require(found == 0 || HoldsPage(found));
    }
  }

  const LONG count = cardTable.count;
  CardRecord added{};
  added.pageId = 0xFFFFu;
  std::memcpy(added.tabText, text, sizeof text);
  AddCard(added);
  Require(cardTable.count == std::min<LONG>(count + 1, CARD_SLOTS));
  RequireWellFormed();
  while (cardTable.count > 0) {
    RemoveCard(cardTable.count / 2);
    RequireWellFormed();
  }
  return 0;
}
