#pragma once
// The deck as plain text to read: each card's tab text, its notes below it, a blank line between
// cards.

#include <string>
#include <vector>

#include "cards-cli/deckops.h"

namespace cardscli {

std::string WriteText(const std::vector<Card>& cards);

}  // namespace cardscli
