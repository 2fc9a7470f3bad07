#pragma once
// Code page 437, the encoding of every text the core keeps (card texts, resource texts), and the
// Unicode Qt shows, through the OS layer's one table (platform/os/codepage.h); every widget
// converts here, so that a character code page 437 cannot hold is refused everywhere alike.

#include <QChar>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace pm::qt {

class Cp437 {
 public:
  static const Cp437& instance();

  QString toUnicode(std::string_view bytes) const;
  // nullopt when the text holds a character code page 437 cannot hold.
  std::optional<std::string> fromUnicode(const QString& text) const;
  // The characters code page 437 holds; `dropped` tells whether any were left out.
  std::string fromUnicodeKeeping(const QString& text, bool& dropped) const;
  // The byte for one character, nullopt when there is none.
  std::optional<char> byteFor(char32_t character) const;
  bool canEncode(const QString& text) const { return fromUnicode(text).has_value(); }

 private:
  Cp437() = default;
};

}  // namespace pm::qt
