#pragma once
// JSON files: an array of {"tab": ..., "notes": ...} in UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "cards-cli/deckops.h"

namespace cardscli {

// A Problem naming `source` for text that is not such an array.
std::vector<Card> ReadJson(std::string_view text, const std::string& source);
std::string WriteJson(const std::vector<Card>& cards);
// The tab texts as an array of strings, for list --json.
std::string WriteJsonTabs(const std::vector<std::string>& tabs);

}  // namespace cardscli
