// Writes a card file from the command line, for scripts that need a deck:
//   tessary_writedeck FILE [TAB NOTES]...
// with the cards in slot order.

#include <cstdio>
#include <exception>
#include <vector>

#include "tests/support/deckfile.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s FILE [TAB NOTES]...\n", argv[0]);
    return 2;
  }
  std::vector<tessary::testing::Card> cards;
  for (int i = 2; i + 1 < argc; i += 2)
    cards.push_back({argv[i], argv[i + 1]});
  try {
    tessary::testing::WriteDeckFile(argv[1], cards);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
    return 1;
  }
  return 0;
}
