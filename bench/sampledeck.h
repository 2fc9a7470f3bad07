#pragma once
// A small card file for the benchmark, written by the tests' card file writer.

#include <string>
#include <vector>

#include "tests/support/deckfile.h"

// The cards used by the benchmark: several letters, so that a page turn crosses a divider.
std::vector<tessary::testing::Card> SampleCards();
// Writes the cards as a 10404-byte card file; false when it cannot be written.
bool WriteSampleDeck(const std::string& path, const std::vector<tessary::testing::Card>& cards);
