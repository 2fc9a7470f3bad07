/*
 * Builds the benchmark's fixed deck, writes it to disk and reads back the initials that tell the
 * page-turn case which turns cross a letter.
 */
#include "benchdeck.h"

#include <cctype>
#include <stdexcept>

#include "tests/support/deckfile.h"

namespace {

std::vector<tessary::testing::Card> BenchCards() {
  const char* names[] = {"Olsen", "Adams",  "Baker", "Carter", "Dunn",  "Ellis", "Fischer",
                         "Green", "Hughes", "Khan",  "Moore",  "Avery", "brown", "Chen",
                         "Evans", "Garcia", "Kim",   "Archer", "Cole"};
  std::vector<tessary::testing::Card> cards;
  int number = 1;
  for (const char* name : names) {
    std::string n(name);
    // The number makes each card's text distinct: Olsen, the first, gets "7 Station Road", Adams
    // "14 Station Road".
    cards.push_back({n, n + " notes\n" + std::to_string(number * 7) + " Station Road\nCard " +
                            std::to_string(number) + " of the benchmark's deck"});
    ++number;
  }
  return cards;
}

}  // namespace

bool WriteBenchDeck(const std::string& path) {
  try {
    tessary::testing::WriteDeckFile(path, BenchCards());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<char> PageLetters(const std::string& path) {
  std::vector<char> letters;
  for (const auto& card : tessary::testing::DeckInFile(path))
    letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(card.tab[0]))));
  // Upper case puts "brown" under B with Baker; the unsigned char cast keeps toupper defined for
  // bytes above 127.
  return letters;
}
