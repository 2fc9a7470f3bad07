/*
 * Converts text between code page 437 and Unicode one character at a time by the OS layer's
 * lookups. Both encoding directions for whole strings share fromUnicodeKeeping(), and the strict
 * one turns its dropped flag into a refusal.
 */
#include "platform/qt/cp437.h"

#include "platform/os/codepage.h"

#include <QList>
#include <cstring>

namespace pm::qt {

const Cp437& Cp437::instance() {
  static const Cp437 codec;
  return codec;
}

QString Cp437::toUnicode(std::string_view bytes) const {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) {
    // The cast keeps bytes from 128 up from turning negative where char is signed.
    char32_t c = os::CharacterOfCp437(static_cast<unsigned char>(b));
    text.append(QString::fromUcs4(&c, 1));
  }
  return text;
}

std::optional<char> Cp437::byteFor(char32_t character) const {
  const std::optional<unsigned char> byte = os::Cp437ByteOf(character);
  if (!byte) return std::nullopt;
  return static_cast<char>(*byte);
}

std::string Cp437::fromUnicodeKeeping(const QString& text, bool& dropped) const {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  dropped = false;
  // Going through UCS-4 makes a surrogate pair one character, looked up once as a whole.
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
  // One character that doesn't fit refuses the entire text; empty text gives an empty string, not
  // nullopt.
  if (dropped) return std::nullopt;
  return bytes;
}

}  // namespace pm::qt
