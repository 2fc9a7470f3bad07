#pragma once
// The benchmark's deck: 19 cards, the most a deck holds, over eleven letters, so that page turns
// both stay within a letter and pass a letter's divider page.

#include <string>
#include <vector>

// Writes the deck as a card file with the program's own writer (type attribute and all); false
// when it cannot be written.
bool WriteBenchDeck(const std::string& path);
// The initial letter of each card of the deck at path, in the notebook's page order.
std::vector<char> PageLetters(const std::string& path);
