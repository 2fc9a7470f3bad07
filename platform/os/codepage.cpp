/*
 * Converts between code page 437 bytes and Unicode through one table, built on the first call and
 * read-only from then on. The array answers byte to character and the map answers the reverse; the
 * UTF-8 conversion looks up each byte in the array and encodes the result.
 */
#include "platform/os/codepage.h"

#include <iconv.h>

#include <array>
#include <unordered_map>

namespace os {
namespace {

char32_t DecodeByte(iconv_t cd, unsigned char byte) {
  // Naming the byte order in the target encoding keeps iconv from writing a byte-order mark ahead
  // of the character.
  char in[1] = {static_cast<char>(byte)};
  char32_t out[2] = {};
  char* inPtr = in;
  std::size_t inLeft = 1;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  // Puts the descriptor back in its initial state, so a byte that failed cannot affect the next
  // one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return 0xFFFD;
  return out[0];
}

// Built once: texts are converted byte by byte, on every paint and every print.
struct Table {
  std::array<char32_t, 256> characters{};
  std::unordered_map<char32_t, unsigned char> bytes;

  Table() {
    iconv_t cd = iconv_open("UTF-32LE", "IBM437");
    const bool open = cd != reinterpret_cast<iconv_t>(-1);
    for (unsigned i = 0; i < characters.size(); ++i) {
      // Without a converter ASCII still maps to itself and the upper half becomes U+FFFD.
      const char32_t c =
          open ? DecodeByte(cd, static_cast<unsigned char>(i)) : (i < 128 ? i : 0xFFFD);
      characters[i] = c;
      // Unmappable bytes stay out of the reverse map, so looking up U+FFFD finds nothing instead
      // of an arbitrary byte.
      if (c != 0xFFFD) bytes.emplace(c, static_cast<unsigned char>(i));
    }
    if (open) iconv_close(cd);
  }
};

const Table& TheTable() {
  static const Table table;
  return table;
}

// The ranges choose one to four bytes. For example, U+00E9 takes the second branch: 0xC0 | 3 gives
// 0xC3 and 0x80 | 0x29 gives 0xA9.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t CharacterOfCp437(unsigned char byte) {
  return TheTable().characters[byte];
}

std::optional<unsigned char> Cp437ByteOf(char32_t character) {
  const auto& bytes = TheTable().bytes;
  const auto found = bytes.find(character);
  if (found == bytes.end()) return std::nullopt;
  return found->second;
}

std::string Utf8FromCp437(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes)
    AppendUtf8(text, CharacterOfCp437(static_cast<unsigned char>(byte)));
  return text;
}

}  // namespace os
