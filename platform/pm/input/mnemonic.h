#pragma once
// A tilde in a control's text marks the mnemonic: the character after it, which the user types
// (with or without Alt) to reach the control.

#include <string>

namespace pm {

// The marked character, folded to upper case for the ASCII letters; 0 when none is marked.
char MnemonicOf(const std::string& text);

// True when the key's character (any case) is the text's mnemonic.
bool MatchesMnemonic(const std::string& text, char key);

}  // namespace pm
