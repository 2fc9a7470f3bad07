#pragma once
// A small card file for the benchmark, written by the program's own card file writer.

#include <string>
#include <vector>

struct SampleCard {
  std::string tabText;
  std::string notes;
};

// The cards used by the benchmark: several letters, so that a page turn crosses a divider.
std::vector<SampleCard> SampleCards();
// Writes the cards (at most 20) as a 10404-byte card file; false when it cannot be written.
bool WriteSampleDeck(const std::string& path, const std::vector<SampleCard>& cards);
