#pragma once
// The program keeps every text in code page 437; the desktop, a print job and other address
// books speak Unicode. One table, by glibc's iconv for "IBM437", serves every conversion.

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The character a byte stands for; U+FFFD for a byte iconv cannot map.
char32_t CharacterOfCp437(unsigned char byte);
// The byte that stands for a character, or nothing when code page 437 has none.
std::optional<unsigned char> Cp437ByteOf(char32_t character);
// Each byte as its UTF-8 character.
std::string Utf8FromCp437(std::string_view bytes);

}  // namespace os
