// The exchange formats read from files as address books write them, and the characters the deck
// cannot hold.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards-cli/charset.h"
#include "cards-cli/formats/format.h"
#include "cards-cli/report.h"
#include "tests/cards-cli/run.h"

namespace {

using cardscli::Card;
using cardscli::Format;
using tessary::testing::Fixture;
using tessary::testing::ReadFileBytes;

// The fixture's bytes pick their own format through FormatOf, so a wrong guess there fails these
// tests too. The name goes along as the third argument, the one ReadCards puts in front of its
// error messages.
std::vector<Card> Read(const std::string& name) {
  const std::string text = ReadFileBytes(Fixture(name));
  return cardscli::ReadCards(cardscli::FormatOf(text), text, name);
}

TEST(CardsFormats, VcardsOfEveryVersionGiveTabTextAndNotes) {
  struct Case {
    const char* file;
    std::vector<Card> cards;
  };
  // Each expected card is its tab text, then its notes. The notes open with the full name, go on
  // with address, telephone and email lines, their kinds in brackets, and end with the card's own
  // note. These parts are joined by a bare LF, while the break inside the first card's note stays
  // CR LF.
  const Case cases[] = {
      {"outlook21.vcf",
       {{"Müller",
         "Jürgen Müller\nAddress (home): Hauptstraße 5, Hinterhaus, Berlin, 10115, Germany\n"
         "Tel (work,voice): +49 30 1234567\nTel (cell): 0171 7654321\n"
         "Email: juergen@example.de\nMet at the fair\r\nSecond line"},
        {"Support", "Acme Support"}}},
      {"apple30.vcf",
       {{"O,Brien",
         "Siobhán O’Brien\nAddress (home): 12 Quay Street, Apt 3, Galway, H91, Ireland\n"
         "Tel (cell,voice): +353 87 123 4567\nEmail (other): siobhan@example.ie\n"
         "Likes “jazz”, tea; and a long note that goes on past the seventy-five octet line so it "
         "is folded"}}},
      {"rfc40.vcf",
       {{"Hopper",
         "Dr. Grace Hopper\nTel (work,voice): +1-202-555-0143\nEmail (work): grace@navy.example"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Read(c.file), c.cards) << c.file;
}

TEST(CardsFormats, AddressBookCsvColumnsMapAsVcardsDo) {
  EXPECT_EQ(Read("google.csv"),
            (std::vector<Card>{{"Lovelace",
                                "Ada Lovelace\nAddress (home): 1 St James's Square, London\n"
                                "Tel (mobile): +44 20 7946 0000\nEmail (home): ada@example.org\n"
                                "Analyst, \"poet\"\r\nof science"},
                               {"Turing", "Alan Turing\nTel (work): 01625 123456"}}));
  EXPECT_EQ(
      Read("outlook.csv"),
      (std::vector<Card>{{"Babbage",
                          "Charles Babbage\nAddress (home): 1 Dorset Street, London, W1U 4EG, "
                          "United Kingdom\nTel (business): 020 7946 0001\n"
                          "Tel (mobile): 07700 900123\nEmail: cb@example.com"}}));
  // The tabs curie and Curie differ in case alone and both stay, in an order that is not
  // alphabetical: reading neither merges nor sorts cards.
  EXPECT_EQ(Read("cards.json"), (std::vector<Card>{{"Zuse", "Konrad Zuse\nZ3, 1941"},
                                                   {"curie", "Marie Curie\nTel: +33 1 23 45 67 89"},
                                                   {"Curie", ""}}));
  // Its own CSV: quotes, commas and line breaks inside fields, a row ended by the end of the file.
  EXPECT_EQ(cardscli::ReadCards(Format::Csv, "tab,notes\n\"A, b\",\"say \"\"hi\"\"\nthen go\"\nC,",
                                "own.csv"),
            (std::vector<Card>{{"A, b", "say \"hi\"\nthen go"}, {"C", ""}}));
}

TEST(CardsFormats, DamagedInputIsRefusedWithWhereItIsWrong) {
  struct Case {
    Format format;
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {Format::Vcard, "BEGIN:VCARD\r\nFN:A\r\n", "in.vcf: line 1: BEGIN:VCARD without END:VCARD"},
      {Format::Vcard, "BEGIN:VCARD\r\nBEGIN:VCARD\r\nEND:VCARD\r\n", "BEGIN:VCARD without END"},
      {Format::Vcard, "BEGIN:VCARD\r\nFN;CHARSET=NO-SUCH-SET:x\r\nEND:VCARD\r\n",
       "in.vcf: line 2: CHARSET NO-SUCH-SET is not known"},
      {Format::Csv, "tab,notes\n\"open", "in.vcf: line 2: a quoted field is not closed"},
      {Format::Csv, "Colour,Size\nred,L\n", "no column holds a name"},
      {Format::Json, "[{\"tab\": 3}]", "in.vcf: card 1: \"tab\" is not a string"},
      {Format::Json, "{\"tab\": \"x\"}", "not an array of cards"},
      {Format::Json, "[{\"tab\": \"x\"", "not JSON"},
  };
  for (const Case& c : cases) {
    try {
      cardscli::ReadCards(c.format, c.text, "in.vcf");
      // Reached when ReadCards returns instead of throwing, which the catch below could not
      // notice.
      ADD_FAILURE() << c.text;
    } catch (const cardscli::Problem& p) {
      EXPECT_NE(std::string(p.what()).find(c.says), std::string::npos) << p.what();
    }
  }
}

TEST(CardsFormats, TheFormatIsToldFromTheContent) {
  // The leading bytes EF BB BF, the space and the lower case must not hide BEGIN:VCARD.
  EXPECT_EQ(cardscli::FormatOf("\xEF\xBB\xBF begin:vcard\r\n"), Format::Vcard);
  EXPECT_EQ(cardscli::FormatOf("\n  [ ]"), Format::Json);
  EXPECT_EQ(cardscli::FormatOf("tab,notes\n"), Format::Csv);
}

TEST(CardsCharset, CharactersTheDeckLacksBecomeTheirNearest) {
  struct Case {
    const char* utf8;
    const char* cp437;
    std::vector<std::string> changes;
  };
  // The changes come in the order the characters are met, and an exact conversion such as é to
  // 0x82 adds none. A replacement can be longer than one byte, as EUR is. The literal is split
  // after \xFF because the compiler would otherwise take the b as another hex digit. A lone 0xC3
  // starts a sequence that never ends and counts as one bad byte.
  const Case cases[] = {
      {"é ñ ß £", "\x82 \xA4 \xE1 \x9C", {}},
      {"“Ő” ‘x’ – …",
       "\"O\" 'x' - ...",
       {"“ became \"", "Ő became O", "” became \"", "‘ became '", "’ became '", "– became -",
        "… became ..."}},
      {"☃ €", "? EUR", {"☃ became ?", "€ became EUR"}},
      {"a\xFF"
       "b",
       "a?b",
       {"byte 0xFF (not UTF-8) became ?"}},
      {"\xC3", "?", {"byte 0xC3 (not UTF-8) became ?"}},
  };
  for (const Case& c : cases) {
    const cardscli::Encoded e = cardscli::ToCp437(c.utf8);
    EXPECT_EQ(e.bytes, c.cp437) << c.utf8;
    EXPECT_EQ(e.changes, c.changes) << c.utf8;
  }
  // The length is given because a string built from the bare literal would stop at the zero and
  // hold just "a".
  const cardscli::Encoded zero = cardscli::ToCp437(std::string("a\0b", 3));
  EXPECT_EQ(zero.bytes, "a?b") << "a zero would end the text";
  // Zero is left out because it turns into a question mark and cannot come back. Each of the other
  // 255 values, control codes included, needs a character of its own from ToUtf8.
  std::string all;
  for (int b = 1; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(cardscli::ToCp437(cardscli::ToUtf8(all)).bytes, all) << "every byte comes back";
}

}  // namespace
