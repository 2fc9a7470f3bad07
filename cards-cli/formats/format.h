#pragma once
// The exchange formats by name, told from a file's content when not named.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cards-cli/deckops.h"

namespace cardscli {

enum class Format { Text, Csv, Vcard, Json };

// The formats by the names the command line gives them.
const std::map<std::string, Format>& FormatNames();
// vCard when the text starts with BEGIN:VCARD, JSON when with [ or {, CSV otherwise.
Format FormatOf(std::string_view text);
// The cards of a file in a format that can be read (not Text).
std::vector<Card> ReadCards(Format format, std::string_view text, const std::string& source);
std::string WriteCards(Format format, const std::vector<Card>& cards);

}  // namespace cardscli
