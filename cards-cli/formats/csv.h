#pragma once
// CSV files as RFC 4180 has them: a header row, fields in double quotes where they hold commas,
// quotes or line breaks. Written as `tab,notes`; read as that or as the columns address books
// export (names, family name, organisation, addresses, telephones, e-mail, notes).
//
// Parsing CSV is a few dozen lines; it is kept here rather than in a library so that the quoted
// line breaks and the address-book column names are handled the one way this program needs.

#include <string>
#include <string_view>
#include <vector>

#include "cards-cli/deckops.h"

namespace cardscli {

// The cards of the rows after the header; a Problem naming `source` for a quote left open or a
// header that names no column a card can be made of.
std::vector<Card> ReadCsv(std::string_view text, const std::string& source);
std::string WriteCsv(const std::vector<Card>& cards);

}  // namespace cardscli
