/*
 * Supplies the benchmark's fixed set of cards and writes a given set to disk. A standard exception
 * from the writer becomes false, so the caller has one result to check.
 */
#include "sampledeck.h"

#include <stdexcept>

std::vector<tessary::testing::Card> SampleCards() {
  return {
      {"Adams", "Ann Adams\n12 Elm Street\nSpringfield"},
      {"Avery", "Tom Avery\n3 Mill Lane\nRiverton"},
      {"Baker", "Beth Baker\n77 Harbour Road\nPort Allen"},
      {"brown", "Jim Brown\n5 Oak Avenue\nFairview"},
      {"Cole", "Carla Cole\n400 Lake Drive\nGreenville"},
      {"Dunn", "Dave Dunn\n9 Hill Crescent\nMadison"},
  };
}

bool WriteSampleDeck(const std::string& path, const std::vector<tessary::testing::Card>& cards) {
  try {
    tessary::testing::WriteDeckFile(path, cards);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
