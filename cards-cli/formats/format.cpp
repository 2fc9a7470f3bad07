/*
 * Connects the format names and file contents to the readers and writers of the separate formats.
 * When no format is given, FormatOf picks one from the first characters, and its result can go
 * straight to ReadCards, as it never answers Text. Reading and writing are plain dispatch, except
 * that vCards arrive as contacts and still have to pass through CardOf.
 */
#include "cards-cli/formats/format.h"

#include <strings.h>

#include "cards-cli/formats/csv.h"
#include "cards-cli/formats/json.h"
#include "cards-cli/formats/text.h"
#include "cards-cli/formats/vcard.h"
#include "cards-cli/report.h"

namespace cardscli {

const std::map<std::string, Format>& FormatNames() {
  static const std::map<std::string, Format> names = {{"text", Format::Text},
                                                      {"csv", Format::Csv},
                                                      {"vcard", Format::Vcard},
                                                      {"json", Format::Json}};
  return names;
}

Format FormatOf(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text counts as CSV, so an empty file gets its error from ReadCsv, for want of a header
  // row.
  if (first == std::string_view::npos) return Format::Csv;
  text.remove_prefix(first);
  if (text[0] == '[' || text[0] == '{') return Format::Json;
  constexpr std::string_view kBegin = "BEGIN:VCARD";
  // The length is checked first because a string_view need not end in a null character.
  if (text.size() >= kBegin.size() && ::strncasecmp(text.data(), kBegin.data(), kBegin.size()) == 0)
    return Format::Vcard;
  return Format::Csv;
}

std::vector<Card> ReadCards(Format format, std::string_view text, const std::string& source) {
  switch (format) {
    case Format::Csv:
      return ReadCsv(text, source);
    case Format::Json:
      return ReadJson(text, source);
    case Format::Vcard: {
      std::vector<Card> cards;
      for (const Contact& contact : ReadVcards(text, source))
        cards.push_back(CardOf(contact));
      return cards;
    }
    case Format::Text:
      break;
  }
  throw Problem(source + ": text cannot be imported; use csv, vcard or json");
}

std::string WriteCards(Format format, const std::vector<Card>& cards) {
  switch (format) {
    case Format::Text:
      return WriteText(cards);
    case Format::Csv:
      return WriteCsv(cards);
    case Format::Vcard:
      return WriteVcards(cards);
    case Format::Json:
      return WriteJson(cards);
  }
  // Reached only by a value outside the enumeration, since each format returns above.
  return {};
}

}  // namespace cardscli
