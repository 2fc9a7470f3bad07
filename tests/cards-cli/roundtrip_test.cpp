// Export then import into an empty deck gives back the same table for each exchange format, and
// an exported vCard reads back in another program's reader with the same names, numbers and notes.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "cards/cardtable.h"
#include "tests/cards-cli/run.h"

namespace {

using tessary::testing::CliResult;
using tessary::testing::ReadFileBytes;
using tessary::testing::RunCards;
using tessary::testing::ScratchDir;
using tessary::testing::WriteFileBytes;

// Cards that test every escape: quotes, commas, semicolons, backslashes, line breaks, code page
// 437 letters, a tab text of 20 characters, 490 characters of notes with long lines to fold.
void MakeDeck(const ScratchDir& dir) {
  const std::pair<std::string, std::string> cards[] = {
      {"Smith", "John Smith\nTel (work): +1 555 0100\njohn@example.org\n12 Elm St; Springfield"},
      {"Ödegård", "Åse Ödegård, \"Oslo\"\nback\\slash; semi, comma\n\n  indented line"},
      {"abcdefghijklmnopqrst", std::string(400, 'x') + "\n" + std::string(89, 'y')},
      {"smith", ""},
      {"Lee", "\nsecond line after an empty first"},
      {"Ünal", "Tel: 0212 555 12 34\nEmail (home): unal@example.com.tr"},
  };
  for (const auto& [tab, notes] : cards)
    ASSERT_EQ(RunCards(dir, {"add", "deck.crd", tab, notes}).exitCode, 0) << tab;
}

TEST(CardsRoundTrip, EachFormatGivesBackTheSameTable) {
  ScratchDir dir;
  MakeDeck(dir);
  const std::string deck = ReadFileBytes(dir.Path("deck.crd"));
  ASSERT_EQ(deck.size(), sizeof(CardTable));
  for (const char* format : {"csv", "vcard", "json"}) {
    const std::string copy = std::string("copy-") + format + ".crd";
    const CliResult exported = RunCards(dir, {"export", "deck.crd", "-f", format});
    ASSERT_EQ(exported.exitCode, 0) << format;
    const CliResult imported = RunCards(dir, {"import", copy, "-"}, exported.out);
    EXPECT_EQ(imported.exitCode, 0) << format << ": " << imported.err;
    EXPECT_EQ(imported.err, "") << format;
    EXPECT_EQ(ReadFileBytes(dir.Path(copy)), deck) << format;
    // Told from the content, from a file.
    WriteFileBytes(dir.Path("out"), exported.out);
    ASSERT_EQ(RunCards(dir, {"export", "deck.crd", "-f", format, "-o", "out2"}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(dir.Path("out2")), exported.out) << format;
  }
}

TEST(CardsRoundTrip, AnExportedVcardReadsBackInVobject) {
  ScratchDir dir;
  MakeDeck(dir);
  ASSERT_EQ(RunCards(dir, {"export", "deck.crd", "-f", "vcard", "-o", "deck.vcf"}).exitCode, 0);
  // Each card as family name | full name | numbers | addresses | notes, escapes as Python's repr.
  const std::string script = R"(
import sys, vobject
for card in vobject.readComponents(open(sys.argv[1], encoding="utf-8").read()):
    c = card.contents
    print(repr((card.n.value.family, card.fn.value,
                [t.value for t in c.get("tel", [])], [e.value for e in c.get("email", [])],
                card.note.value if "note" in c else "")))
)";
  WriteFileBytes(dir.Path("read.py"), script);
  const std::string command =
      "/usr/bin/python3 " + dir.Path("read.py") + " " + dir.Path("deck.vcf");
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
    out.append(chunk, n);
  ASSERT_EQ(::pclose(pipe), 0) << out;
  const std::string expected =
      "('Smith', 'John Smith', ['+1 555 0100'], ['john@example.org'], "
      "'John Smith\\nTel (work): +1 555 0100\\njohn@example.org\\n12 Elm St; Springfield')\n"
      "('Ödegård', 'Åse Ödegård, \"Oslo\"', [], [], "
      "'Åse Ödegård, \"Oslo\"\\nback\\\\slash; semi, comma\\n\\n  indented line')\n"
      "('abcdefghijklmnopqrst', '" +
      std::string(400, 'x') + "', [], [], '" + std::string(400, 'x') + "\\n" +
      std::string(89, 'y') +
      "')\n"
      "('smith', 'smith', [], [], '')\n"
      "('Lee', 'Lee', [], [], '\\nsecond line after an empty first')\n"
      "('Ünal', 'Tel: 0212 555 12 34', ['0212 555 12 34'], ['unal@example.com.tr'], "
      "'Tel: 0212 555 12 34\\nEmail (home): unal@example.com.tr')\n";
  EXPECT_EQ(out, expected);
}

}  // namespace
