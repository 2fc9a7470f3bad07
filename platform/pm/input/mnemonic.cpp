/*
 * Reads the character after the first tilde and compares it ignoring ASCII case.
 */
#include "platform/pm/input/mnemonic.h"

namespace pm {

namespace {

char FoldUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

char MnemonicOf(const std::string& text) {
  const std::size_t tilde = text.find('~');
  // "Mi~nimize" gives 'N'; a tilde at the very end marks nothing.
  if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
  return FoldUpper(text[tilde + 1]);
}

bool MatchesMnemonic(const std::string& text, char key) {
  const char mnemonic = MnemonicOf(text);
  return mnemonic != 0 && mnemonic == FoldUpper(key);
}

}  // namespace pm
