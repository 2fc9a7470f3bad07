/*
 * Finds the mnemonic in a tab's text and takes out the tildes that mark one.
 */
#include "platform/pm/notebook/tabtext.h"

namespace pm {

char TabMnemonic(std::string_view text) {
  auto at = text.find('~');
  return at == std::string_view::npos || at + 1 >= text.size() ? 0 : text[at + 1];
}

std::string TabDisplayText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // "a~~b~" becomes "a~b~": a doubled tilde shows one, and a last tilde marks nothing and stays.
    if (text[i] == '~' && i + 1 < text.size()) ++i;  // the next character stands as it is
    shown.push_back(text[i]);
  }
  return shown;
}

}  // namespace pm
