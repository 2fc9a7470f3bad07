/*
 * Converts between cards and JSON with nlohmann::json. ReadJson checks the shape step by step,
 * array, then object, then string, and reports the first mismatch as a Problem that names the
 * source and, within the array, the card counted from 1.
 */
#include "cards-cli/formats/json.h"

#include <nlohmann/json.hpp>

#include "cards-cli/report.h"

namespace cardscli {

namespace {

std::string Text(const nlohmann::json& element, const char* key, const std::string& where) {
  const auto found = element.find(key);
  // A missing key and a null both count as empty text; a number or other type is refused, not
  // converted.
  if (found == element.end() || found->is_null()) return "";
  if (!found->is_string()) throw Problem(where + ": \"" + key + "\" is not a string");
  return found->get<std::string>();
}

}  // namespace

std::vector<Card> ReadJson(std::string_view text, const std::string& source) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw Problem(source + ": not JSON: " + e.what());
  }
  if (!document.is_array()) throw Problem(source + ": not an array of cards");
  std::vector<Card> cards;
  for (std::size_t i = 0; i < document.size(); ++i) {
    const std::string where = source + ": card " + std::to_string(i + 1);
    if (!document[i].is_object()) throw Problem(where + ": not an object");
    cards.push_back({Text(document[i], "tab", where), Text(document[i], "notes", where)});
  }
  return cards;
}

std::string WriteJson(const std::vector<Card>& cards) {
  // The ordered type keeps "tab" before "notes", where plain json would sort the keys. Starting
  // from array() makes an empty deck come out as [] and not null.
  nlohmann::ordered_json document = nlohmann::ordered_json::array();
  for (const Card& card : cards)
    document.push_back({{"tab", card.tab}, {"notes", card.notes}});
  return document.dump(2) + "\n";
}

std::string WriteJsonTabs(const std::vector<std::string>& tabs) {
  return nlohmann::json(tabs).dump(2) + "\n";
}

}  // namespace cardscli
