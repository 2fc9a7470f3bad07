#include "sampledeck.h"

#include <cstring>

#include "cards/cardfile.h"

std::vector<SampleCard> SampleCards() {
  return {
      {"Adams", "Ann Adams\n12 Elm Street\nSpringfield"},
      {"Avery", "Tom Avery\n3 Mill Lane\nRiverton"},
      {"Baker", "Beth Baker\n77 Harbour Road\nPort Allen"},
      {"brown", "Jim Brown\n5 Oak Avenue\nFairview"},
      {"Cole", "Carla Cole\n400 Lake Drive\nGreenville"},
      {"Dunn", "Dave Dunn\n9 Hill Crescent\nMadison"},
  };
}

bool WriteSampleDeck(const std::string& path, const std::vector<SampleCard>& cards) {
  cardTable = CardTable{};
  for (const SampleCard& card : cards) {
    if (cardTable.count >= CARD_SLOTS) break;
    CardRecord& r = cardTable.cards[cardTable.count++];
    std::strncpy(r.tabText, card.tabText.c_str(), TAB_TEXT_SIZE - 1);
    std::strncpy(r.notes, card.notes.c_str(), NOTES_SIZE - 1);
  }
  RebuildSortOrder(&cardTable);
  return WriteCardFile(path.c_str()) != FALSE;
}
