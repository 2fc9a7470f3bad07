/*
 * Sorts the cards, cuts them into runs of one letter, packs the runs into decks in order and then
 * names each deck. No run exceeds MAX_INSERTED_CARDS, so each fits an empty deck, and no deck is
 * left without cards, which naming by first and last card relies on.
 */
#include "cards-cli/split.h"

#include <strings.h>

#include <algorithm>
#include <set>

#include "cards/deckrules.h"

namespace cardscli {

namespace {

// The letter a card is filed under; `#` for a tab text that starts with no letter.
char LetterOf(const CardRecord& card) {
  const int letter = LetterIndex(card.tabText);
  return letter >= 0 && letter < LETTER_COUNT ? static_cast<char>('A' + letter) : '#';
}

std::string Stem(const std::string& deck) {
  constexpr std::string_view kExtension = ".crd";
  // A name that is nothing but the extension is kept whole.
  if (deck.size() > kExtension.size() &&
      ::strcasecmp(deck.c_str() + deck.size() - kExtension.size(), kExtension.data()) == 0)
    return deck.substr(0, deck.size() - kExtension.size());
  return deck;
}

}  // namespace

std::vector<SplitDeck> SplitCards(const std::string& deck, std::vector<CardRecord> cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const CardRecord& a, const CardRecord& b) {
    return CompareNoCase(a.tabText, b.tabText) < 0;
  });
  // Runs of cards under one letter, each cut into pieces a deck takes.
  std::vector<std::vector<CardRecord>> runs;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // With a limit of 100, 250 cards under one letter become runs of 100, 100 and 50.
    if (i == 0 || LetterOf(cards[i]) != LetterOf(cards[i - 1]) ||
        runs.back().size() == static_cast<std::size_t>(MAX_INSERTED_CARDS))
      runs.emplace_back();
    runs.back().push_back(cards[i]);
  }
  std::vector<SplitDeck> decks;
  for (const auto& run : runs) {
    // With a limit of 100, runs of 60, 30 and 20 give decks of 90 and 20, since 110 would be too
    // many.
    if (decks.empty() ||
        decks.back().cards.size() + run.size() > static_cast<std::size_t>(MAX_INSERTED_CARDS))
      decks.emplace_back();
    decks.back().cards.insert(decks.back().cards.end(), run.begin(), run.end());
  }
  std::set<std::string> names;
  const std::string stem = Stem(deck);
  for (SplitDeck& d : decks) {
    std::string name = stem + "-" + LetterOf(d.cards.front()) + "-" + LetterOf(d.cards.back());
    std::string unique = name;
    // A letter that fills several decks repeats a name: contacts-A-A is followed by
    // contacts-A-A-2.
    for (int n = 2; names.count(unique) != 0; ++n)
      unique = name + "-" + std::to_string(n);
    names.insert(unique);
    d.path = unique + ".crd";
  }
  return decks;
}

}  // namespace cardscli
