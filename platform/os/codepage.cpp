#include "platform/os/codepage.h"

#include <iconv.h>

#include <array>

namespace os {
namespace {

using Table = std::array<std::string, 256>;

std::string ConvertByte(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  std::size_t inLeft = 1;
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return "\xEF\xBF\xBD";
  }
  return std::string(out, sizeof out - outLeft);
}

// Built once: a card's text is converted byte by byte on every print.
Table BuildTable() {
  Table table;
  iconv_t cd = iconv_open("UTF-8", "IBM437");
  const bool open = cd != reinterpret_cast<iconv_t>(-1);
  for (unsigned i = 0; i < table.size(); ++i) {
    if (open)
      table[i] = ConvertByte(cd, static_cast<unsigned char>(i));
    else
      table[i] = i < 128 ? std::string(1, static_cast<char>(i)) : "\xEF\xBF\xBD";
  }
  if (open) iconv_close(cd);
  return table;
}

}  // namespace

std::string Utf8FromCp437(std::string_view bytes) {
  static const Table table = BuildTable();
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes)
    text += table[static_cast<unsigned char>(byte)];
  return text;
}

}  // namespace os
