#include "platform/qt/cp437.h"

#include <iconv.h>

#include <QList>
#include <cstring>

namespace pm::qt {

namespace {

// One byte through iconv; U+FFFD when glibc has no mapping for it.
char32_t DecodeByte(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char32_t out[2] = {};
  char* inPtr = in;
  size_t inLeft = 1;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof(out);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return 0xFFFD;
  return out[0];
}

}  // namespace

const Cp437& Cp437::instance() {
  static const Cp437 codec;
  return codec;
}

Cp437::Cp437() {
  iconv_t cd = iconv_open("UTF-32LE", "IBM437");
  for (unsigned i = 0; i < 256; ++i) {
    char32_t c = cd != reinterpret_cast<iconv_t>(-1) ? DecodeByte(cd, static_cast<unsigned char>(i))
                                                     : (i < 128 ? i : 0xFFFD);
    toUnicode_[i] = c;
    if (c != 0xFFFD) fromUnicode_.emplace(c, static_cast<unsigned char>(i));
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
}

QString Cp437::toUnicode(std::string_view bytes) const {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) {
    char32_t c = toUnicode_[static_cast<unsigned char>(b)];
    text.append(QString::fromUcs4(&c, 1));
  }
  return text;
}

std::optional<char> Cp437::byteFor(char32_t character) const {
  auto it = fromUnicode_.find(character);
  if (it == fromUnicode_.end()) return std::nullopt;
  return static_cast<char>(it->second);
}

std::string Cp437::fromUnicodeKeeping(const QString& text, bool& dropped) const {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  dropped = false;
  for (char32_t c : text.toUcs4()) {
    if (auto b = byteFor(c))
      bytes.push_back(*b);
    else
      dropped = true;
  }
  return bytes;
}

std::optional<std::string> Cp437::fromUnicode(const QString& text) const {
  bool dropped = false;
  std::string bytes = fromUnicodeKeeping(text, dropped);
  if (dropped) return std::nullopt;
  return bytes;
}

}  // namespace pm::qt
