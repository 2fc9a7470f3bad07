#pragma once
// Tab texts mark their mnemonic with a tilde: "~A" shows an underlined A and no tilde.

#include <string>
#include <string_view>

namespace pm {

// The character after the first tilde, 0 when the text has none.
char TabMnemonic(std::string_view text);
// The text as shown: every tilde that marks a mnemonic removed.
std::string TabDisplayText(std::string_view text);

}  // namespace pm
