// Each command of tessary-cards on decks in a scratch folder, run as a user runs it.

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/cardfile.h"
#include "cards/cardtable.h"
#include "tests/cards-cli/run.h"

namespace {

using tessary::testing::CliResult;
using tessary::testing::ReadFileBytes;
using tessary::testing::RunCards;
using tessary::testing::ScratchDir;
using tessary::testing::UserAttribute;
using tessary::testing::WriteFileBytes;

// A deck file begins with the table exactly as it lies in memory, so these bytes can be written as
// a deck or compared with one.
std::string Bytes(const CardTable& table) {
  return std::string(reinterpret_cast<const char*>(&table), sizeof table);
}

// A deck of `count` cards named Card01, Card02, ... in slot and sort order.
CardTable DeckOf(int count) {
  // Zeroing the table first gives the unused slots and the bytes after each text a fixed value,
  // which whole-file comparisons rely on. The count must not exceed the table's 20 slots, as the
  // loop does not check it.
  CardTable table{};
  table.count = count;
  for (int i = 0; i < count; ++i) {
    std::snprintf(table.cards[i].tabText, sizeof table.cards[i].tabText, "Card%02d", i + 1);
    std::snprintf(table.cards[i].notes, sizeof table.cards[i].notes, "notes %d", i + 1);
    table.cards[i].sortOrder = static_cast<ULONG>(i);
  }
  return table;
}

// The three adds fill slots 0 to 2 with smith, Adams and Smith, in that order. Slots keep the
// order of arrival, and sortOrder holds each card's place in the list, so Adams in slot 1 has
// place 0. The commands that follow read this one deck.
TEST(CardsCommands, AddListShowFindKeepTheDecksOrderAndFile) {
  ScratchDir dir;
  ASSERT_EQ(RunCards(dir, {"add", "d.crd", "smith", "John Smith\nTel: 555 0100"}).exitCode, 0);
  // A dash in place of the notes takes them from standard input, and the closing line feed is kept
  // as part of the notes.
  ASSERT_EQ(RunCards(dir, {"add", "d.crd", "Adams", "-"}, "Ann Adams\n").exitCode, 0);
  const CliResult added = RunCards(dir, {"add", "d.crd", "Smith", "Jane Smith"});
  EXPECT_EQ(added.exitCode, 0);
  EXPECT_EQ(added.out + added.err, "") << "no output on success";

  const std::string file = ReadFileBytes(dir.Path("d.crd"));
  // Checked with ASSERT because the copy below reads a whole table from these bytes.
  ASSERT_EQ(file.size(), sizeof(CardTable));
  CardTable table;
  std::memcpy(&table, file.data(), sizeof table);
  EXPECT_EQ(table.count, 3);
  EXPECT_STREQ(table.cards[1].notes, "Ann Adams\n");
  EXPECT_EQ(table.cards[0].sortOrder, 1u);  // Adams, smith, Smith: equal keys stay in slot order
  EXPECT_EQ(table.cards[1].sortOrder, 0u);
  EXPECT_EQ(table.cards[2].sortOrder, 2u);
  if (dir.HasUserAttributes()) {
    EXPECT_TRUE(UserAttribute(dir.Path("d.crd"), ".TYPE").has_value());
  }

  EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out, "Adams\nsmith\nSmith\n");
  EXPECT_EQ(RunCards(dir, {"list", "--json", "d.crd"}).out,
            "[\n  \"Adams\",\n  \"smith\",\n  \"Smith\"\n]\n");
  // Here the dash stands for the deck itself, so the file's bytes are piped in.
  EXPECT_EQ(RunCards(dir, {"list", "-"}, file).out, "Adams\nsmith\nSmith\n");
  EXPECT_EQ(RunCards(dir, {"show", "d.crd", "ADAMS"}).out, "Ann Adams\n");
  // Several matches are each headed by their tab text and parted by an empty line, while the
  // single match above prints its notes alone. A line feed is added only to notes that do not end
  // in one.
  EXPECT_EQ(RunCards(dir, {"show", "d.crd", "SMITH"}).out,
            "smith\nJohn Smith\nTel: 555 0100\n\nSmith\nJane Smith\n");
  EXPECT_EQ(RunCards(dir, {"find", "d.crd", "SMITH"}).out, "smith\nSmith\n");
  // The card smith still matches with case respected, because the search covers the notes too and
  // its notes hold "John Smith". The lower-case jane in the next search matches nothing, since the
  // notes say Jane.
  EXPECT_EQ(RunCards(dir, {"find", "d.crd", "Smith", "--match-case"}).out, "smith\nSmith\n");
  EXPECT_EQ(RunCards(dir, {"find", "d.crd", "jane", "--match-case"}).out, "");
  EXPECT_EQ(RunCards(dir, {"find", "d.crd", "0100"}).out, "smith\n");
}

// Texts that are too long are cut with a message and still succeed: the 26 letters end at t, the
// twentieth, and 500 characters of notes become 490.
TEST(CardsCommands, AddCutsTextsToTheLimitsAndSaysSo) {
  ScratchDir dir;
  const CliResult r =
      RunCards(dir, {"add", "d.crd", "Abcdefghijklmnopqrstuvwxyz", std::string(500, 'n')});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("tab text cut to 20 characters (it had 26)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("notes cut to 490 characters (it had 500)"), std::string::npos) << r.err;
  EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out, "Abcdefghijklmnopqrst\n");
  EXPECT_EQ(RunCards(dir, {"show", "d.crd", "abcdefghijklmnopqrst"}).out,
            std::string(490, 'n') + "\n");

  // With --strict a replaced character is a failure instead of a remark, and the list below shows
  // that card B was not stored.
  const CliResult strict = RunCards(dir, {"add", "--strict", "d.crd", "B", "“quoted”"});
  EXPECT_EQ(strict.exitCode, 1);
  EXPECT_NE(strict.err.find("“ became \""), std::string::npos) << strict.err;
  EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out, "Abcdefghijklmnopqrst\n");

  // These are the texts as they were stored after the cut, so the card equals the one in the deck;
  // skipping it counts as success.
  const CliResult twice =
      RunCards(dir, {"add", "d.crd", "Abcdefghijklmnopqrst", std::string(490, 'n')});
  EXPECT_EQ(twice.exitCode, 0);
  EXPECT_NE(twice.err.find("skipped, the deck holds the same card"), std::string::npos);
}

// The table has 20 slots, but add stops at 19 cards. A deck that already holds 20 is therefore
// refused a card with the same message, and in both cases the file keeps its bytes.
TEST(CardsCommands, AFullDeckRefusesTheCardAndStaysAsItWas) {
  for (int count : {19, 20}) {
    ScratchDir dir;
    const std::string deck = Bytes(DeckOf(count));
    WriteFileBytes(dir.Path("d.crd"), deck);
    const CliResult r = RunCards(dir, {"add", "d.crd", "New", "card"});
    EXPECT_EQ(r.exitCode, 1) << count;
    EXPECT_NE(r.err.find("\"New\": refused, the deck is full (19 cards)"), std::string::npos)
        << r.err;
    EXPECT_EQ(ReadFileBytes(dir.Path("d.crd")), deck);
    // Only the word is looked for, not the exit code: this deck was written without a type
    // attribute, which check may report for reasons that have nothing to do with the count.
    EXPECT_EQ(RunCards(dir, {"check", "d.crd"}).err.find("count"), std::string::npos);
  }
}

// Brown, adams and Adams start in slots 0, 1 and 2. Removing Brown moves the other two down to
// slots 0 and 1, which frees slot 2.
TEST(CardsCommands, RemoveTakesOneCardOrAllWithThatTab) {
  ScratchDir dir;
  for (const char* tab : {"Brown", "adams", "Adams"})
    ASSERT_EQ(RunCards(dir, {"add", "d.crd", tab, std::string("of ") + tab}).exitCode, 0);
  EXPECT_EQ(RunCards(dir, {"remove", "d.crd", "BROWN"}).exitCode, 0);
  EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out, "adams\nAdams\n");
  CardTable table;
  // The temporary string lives until the end of this statement, long enough for the copy.
  std::memcpy(&table, ReadFileBytes(dir.Path("d.crd")).data(), sizeof table);
  EXPECT_EQ(table.cards[2].tabText[0], '\0') << "the freed slot is cleared";

  // Tab texts are compared without regard to case, so Adams names two cards. Without --all the
  // command removes neither and lists both with their notes, so that the user can tell them apart.
  const CliResult both = RunCards(dir, {"remove", "d.crd", "Adams"});
  EXPECT_EQ(both.exitCode, 1);
  EXPECT_NE(both.err.find("\"adams\": of adams"), std::string::npos) << both.err;
  EXPECT_NE(both.err.find("2 cards have the tab text \"Adams\"; nothing removed"),
            std::string::npos);
  EXPECT_EQ(RunCards(dir, {"remove", "--all", "d.crd", "adams"}).exitCode, 0);
  // Removing the last cards leaves a readable deck of none, not a missing file; a tab that matches
  // no card is then a failure.
  EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out, "");
  EXPECT_EQ(RunCards(dir, {"remove", "d.crd", "Nobody"}).exitCode, 1);
}

// Exit code 2 stands for a command line that cannot be carried out as written, 1 for a deck that
// cannot be used.
TEST(CardsCommands, BadCommandLinesAndBadDecksHaveTheirExitCodes) {
  ScratchDir dir;
  WriteFileBytes(dir.Path("notes.txt"), "Dear diary, today I wrote a text file.\n");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  };
  // A new case needs its arguments, its exit code and a part of the error text; the rest of the
  // message may change without breaking the test. File names are relative to the scratch folder.
  const Case cases[] = {
      {{}, 2, "A subcommand is required"},
      {{"shuffle", "d.crd"}, 2, "shuffle is not a command"},
      {{"list"}, 2, "DECK is required"},
      {{"add", "-", "Tab"}, 2, "a deck that is changed must be a file"},
      {{"export", "d.crd", "-f", "pdf"}, 2, "pdf"},
      {{"list", "missing.crd"}, 1, "missing.crd: cannot be read: No such file or directory"},
      {{"list", "notes.txt"}, 1, "notes.txt: is not a card file"},
      {{"show", "missing.crd", "X"}, 1, "missing.crd"},
      {{"list", "."}, 1, "is a folder"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCards(dir, c.args);
    // The case without arguments has no first element to name in the failure message.
    EXPECT_EQ(r.exitCode, c.exitCode) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_EQ(RunCards(dir, {"--help"}).exitCode, 0);
  EXPECT_EQ(RunCards(dir, {"import", "--help"}).exitCode, 0);
}

// Each kind of damage goes through the same round: check reports it, repair keeps the damaged
// bytes beside the deck and mends it, and check then passes. The damaged deck is finally put back
// to see that the kept file is not overwritten.
TEST(CardsCommands, CheckSaysWhatIsWrongAndRepairMendsIt) {
  struct Case {
    const char* name;
    // Null where the damage is only a matter of length; the lambdas capture nothing, so they
    // convert to this pointer type.
    void (*damage)(CardTable*);
    std::size_t size;
    const char* says;
  };
  // The short case keeps the first 5000 bytes of a sound deck. The two text cases fill a whole
  // field, its closing zero included. In the order case slots 0 to 2 hold 2, 1 and 2, so place 2
  // is taken twice and place 0 is missing.
  const Case cases[] = {
      {"short", nullptr, 5000, "is 5000 bytes; a deck is 10404"},
      {"tab", [](CardTable* t) { std::memset(t->cards[1].tabText, 'T', TAB_TEXT_SIZE); },
       sizeof(CardTable), "card in slot 1 \"TTTTTTTTTTTTTTTTTTTTT\": the tab text has no end"},
      {"notes", [](CardTable* t) { std::memset(t->cards[2].notes, 'n', NOTES_SIZE); },
       sizeof(CardTable), "card in slot 2 \"Card03\": the notes have no end in their 491 bytes"},
      {"order", [](CardTable* t) { t->cards[0].sortOrder = 2; }, sizeof(CardTable),
       "the sort order is not a permutation of the slots 0 to 2"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    CardTable table = DeckOf(3);
    if (c.damage) c.damage(&table);
    // Bytes past the deck belong to whoever put them there and stay.
    const std::string damaged =
        Bytes(table).substr(0, c.size) + (c.size == sizeof table ? "tail" : "");
    WriteFileBytes(dir.Path("d.crd"), damaged);
    const CliResult check = RunCards(dir, {"check", "d.crd"});
    EXPECT_EQ(check.exitCode, 1) << c.name;
    EXPECT_NE(check.err.find(c.says), std::string::npos) << c.name << ": " << check.err;
    if (dir.HasUserAttributes()) {
      EXPECT_NE(check.err.find("has no type attribute \"Olvane Tessary Data\""), std::string::npos);
    }

    ASSERT_EQ(RunCards(dir, {"repair", "d.crd"}).exitCode, 0) << c.name;
    // The copy must match byte for byte, tail included, since it is the user's only way back to
    // what the deck held.
    EXPECT_EQ(ReadFileBytes(dir.Path("d.crd.damaged")), damaged) << c.name;
    const CliResult again = RunCards(dir, {"check", "d.crd"});
    EXPECT_EQ(again.exitCode, 0) << c.name << ": " << again.err;
    const std::string repaired = ReadFileBytes(dir.Path("d.crd"));
    // The short deck was given no tail, so there is nothing after its table to compare.
    if (c.size == sizeof table) {
      EXPECT_EQ(repaired.substr(sizeof table), "tail") << c.name;
    }
    // An empty deck would also pass check, so this makes sure that repair kept cards.
    EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out.empty(), false);
    // Although d.crd.damaged exists by now, a sound deck needs no second copy, so the command
    // succeeds.
    EXPECT_EQ(RunCards(dir, {"repair", "d.crd"}).exitCode, 0) << "nothing left to repair";

    // A second repair in place would lose the first damaged file.
    WriteFileBytes(dir.Path("d.crd"), damaged);
    const CliResult kept = RunCards(dir, {"repair", "d.crd"});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_NE(kept.err.find("d.crd.damaged: the damaged deck cannot be kept there"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir.Path("d.crd")), damaged);
  }
}

// The counts lie just outside the range 0 to 20, one on each side. The three cards themselves are
// sound, but without a usable count repair gives up, and it must not leave an output file behind.
TEST(CardsCommands, ADeckWithACountOutsideTheTableCannotBeRepaired) {
  for (LONG count : {21, -1}) {
    ScratchDir dir;
    CardTable table = DeckOf(3);
    table.count = count;
    WriteFileBytes(dir.Path("d.crd"), Bytes(table));
    const CliResult check = RunCards(dir, {"check", "d.crd"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find("holds a count of " + std::to_string(count) +
                             "; a deck holds 0 to 20 cards"),
              std::string::npos)
        << check.err;
    const CliResult repair = RunCards(dir, {"repair", "d.crd", "-o", "out.crd"});
    EXPECT_EQ(repair.exitCode, 1);
    EXPECT_NE(repair.err.find("cannot be repaired"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.crd")));
  }
}

// Both cards claim place 0 and none has place 1, so the order needs mending. With -o the source
// stays untouched, which is why no d.crd.damaged appears.
TEST(CardsCommands, RepairWritesToAnotherFileOrStandardOutput) {
  ScratchDir dir;
  CardTable table = DeckOf(2);
  table.cards[0].sortOrder = 0;
  table.cards[1].sortOrder = 0;
  WriteFileBytes(dir.Path("d.crd"), Bytes(table));
  ASSERT_EQ(RunCards(dir, {"repair", "d.crd", "-o", "fixed.crd"}).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.Path("d.crd.damaged")));
  EXPECT_EQ(RunCards(dir, {"check", "fixed.crd"}).exitCode, 0);
  // The same damaged bytes go through the pipe, so the result must equal the repaired file
  // exactly.
  const CliResult piped = RunCards(dir, {"repair", "-", "-o", "-"}, Bytes(table));
  EXPECT_EQ(piped.exitCode, 0);
  EXPECT_EQ(piped.out, ReadFileBytes(dir.Path("fixed.crd")));
  // A deck from standard input has no file to be repaired in place, so leaving out -o is an error
  // of the command line.
  EXPECT_EQ(RunCards(dir, {"repair", "-"}).exitCode, 2);
}

// The same 30 cards are imported as a trial, into one deck and split over several. Only the split
// takes them all.
TEST(CardsCommands, ImportRefusesCardsPastTheNineteenthAndSplitsThemOnRequest) {
  ScratchDir dir;
  std::string json = "[";
  for (int i = 0; i < 30; ++i) {
    // The letters run from A to Z and start again at card 27, so A to D occur twice. Card 20 has
    // index 19 and is therefore Tname19.
    const char letter = static_cast<char>('A' + i % 26);
    json += std::string(i ? "," : "") + "{\"tab\": \"" + letter + "name" + std::to_string(i) +
            "\", \"notes\": \"n\"}";
  }
  json += "]";
  WriteFileBytes(dir.Path("many.json"), json);

  // The trial returns the exit code the real import would and prints its plan to standard output,
  // but creates no deck.
  const CliResult dry = RunCards(dir, {"import", "--dry-run", "d.crd", "many.json"});
  EXPECT_EQ(dry.exitCode, 1);
  EXPECT_NE(dry.out.find("refuse many.json: card 20 \"Tname19\": the deck is full"),
            std::string::npos)
      << dry.out;
  EXPECT_NE(dry.out.find("write d.crd: 19 cards"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.Path("d.crd")));

  // The first 19 cards are written even though the command fails, and each of the eleven refused
  // cards is named by its number in the input.
  const CliResult plain = RunCards(dir, {"import", "d.crd", "many.json"});
  EXPECT_EQ(plain.exitCode, 1);
  for (int n = 20; n <= 30; ++n)
    EXPECT_NE(plain.err.find("many.json: card " + std::to_string(n) + " "), std::string::npos) << n;
  EXPECT_EQ(RunCards(dir, {"list", "d.crd"}).out.size() > 0, true);
  std::filesystem::remove(dir.Path("d.crd"));

  const CliResult split = RunCards(dir, {"import", "--split", "contacts.crd", "many.json"});
  EXPECT_EQ(split.exitCode, 0) << split.err;
  // In sorted order A to D give eight cards and E to O eleven, which fills the first deck with 19;
  // P to Z give the other eleven. No letter is divided between the decks, and their names carry
  // the first and last letter.
  EXPECT_EQ(dir.Entries().count("contacts-A-O.crd") + dir.Entries().count("contacts-P-Z.crd"), 2u);
  std::size_t cards = 0;
  for (const std::string& name : dir.Entries()) {
    // The folder also holds many.json, which is not a deck.
    if (name.rfind("contacts-", 0) != 0) continue;
    const CliResult list = RunCards(dir, {"list", name});
    EXPECT_EQ(RunCards(dir, {"check", name}).exitCode, 0) << name;
    // The list has one line for each card, so its line feeds count the cards.
    cards += static_cast<std::size_t>(std::count(list.out.begin(), list.out.end(), '\n'));
  }
  EXPECT_EQ(cards, 30u);
  // With --split the given name only supplies the start of the names of the parts.
  EXPECT_FALSE(std::filesystem::exists(dir.Path("contacts.crd")));
  const CliResult again = RunCards(dir, {"import", "--split", "contacts.crd", "many.json"});
  EXPECT_EQ(again.exitCode, 1) << "an existing deck is never written over";
  EXPECT_NE(again.err.find("contacts-A-O.crd: exists"), std::string::npos) << again.err;
}

// Both cards in the input are the same, so one import shows the replaced characters of the first
// and the skipping of the second. With --strict the replacements stop the import before a deck is
// made.
TEST(CardsCommands, ImportReportsLossyCardsAndSkipsDuplicates) {
  ScratchDir dir;
  const std::string json =
      R"([{"tab": "Łukasz", "notes": "“Hi” – ☃"}, {"tab": "Łukasz", "notes": "“Hi” – ☃"}])";
  const CliResult strict = RunCards(dir, {"import", "--strict", "d.crd", "-"}, json);
  EXPECT_EQ(strict.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.Path("d.crd")));

  const CliResult r = RunCards(dir, {"import", "d.crd", "-"}, json);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Messages name the card by its converted tab text, Lukasz, and a character without a
  // counterpart, such as the snowman, becomes a question mark.
  for (const char* said :
       {"standard input: card 1 \"Lukasz\": Ł became L",
        "standard input: card 1 \"Lukasz\": “ became \"",
        "standard input: card 1 \"Lukasz\": – became -",
        "standard input: card 1 \"Lukasz\": ☃ became ?",
        "standard input: card 2 \"Lukasz\": skipped, the deck holds the same card"})
    EXPECT_NE(r.err.find(said), std::string::npos) << said << "\n" << r.err;
  EXPECT_EQ(RunCards(dir, {"show", "d.crd", "lukasz"}).out, "\"Hi\" - ?\n");
}

// An output that already exists as a pipe must be written into. Putting a new file in its place
// would leave the reader at the other end without data.
TEST(CardsCommands, ExportWritesADeviceOrPipeInPlace) {
  ScratchDir dir;
  ASSERT_EQ(RunCards(dir, {"add", "d.crd", "Smith", "notes"}).exitCode, 0);
  const std::string fifo = dir.Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Held open for reading and writing, so that the program's open does not wait for a reader.
  const int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  EXPECT_EQ(RunCards(dir, {"export", "d.crd", "-f", "csv", "-o", "pipe"}).exitCode, 0);
  struct stat info {};
  ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was replaced by a file";
  char buffer[256] = {};
  // The descriptor held open keeps the data in the pipe after the program has ended. As it does
  // not block, an empty pipe makes the read fail at once instead of hanging the test, and the
  // comparison then sees an empty string.
  const ssize_t n = ::read(held, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0),
            "tab,notes\r\nSmith,notes\r\n");
  ::close(held);
}

}  // namespace
