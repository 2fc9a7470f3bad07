/*
 * Turns the profile maps into text and back. FormatProfile writes the magic line and then a
 * section for each application, in map order, so equal data gives equal text. ParseProfile works
 * line by line, remembers the current section for the keys that follow, and gives up at the first
 * malformed line rather than return part of a profile. Both directions share NeedsEscape: a name
 * byte that the writer escapes is refused by the reader when it stands bare.
 */
#include "platform/os/profileformat.h"

#include <cstddef>
#include <utility>

namespace os {
namespace {

constexpr std::string_view kMagicLine = "; Tessary user profile, version 1";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kEscapedChars = "%[]=;#";

bool NeedsEscape(unsigned char c) {
  // Space (0x20) is included, so trimming around the equals sign cannot eat part of a name.
  return c <= 0x20 || c >= 0x7F || kEscapedChars.find(static_cast<char>(c)) != kEscapedChars.npos;
}

void AppendHexByte(std::string& out, unsigned char c) {
  out += kHexDigits[c >> 4];
  out += kHexDigits[c & 0x0F];
}

void AppendName(std::string& out, std::string_view name) {
  for (char ch : name) {
    // Without the cast a byte of 0x80 or more could be negative and would index outside the digit
    // table.
    const auto c = static_cast<unsigned char>(ch);
    if (NeedsEscape(c)) {
      out += '%';
      AppendHexByte(out, c);
    } else {
      out += ch;
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<unsigned char> ParseHexByte(char high, char low) {
  const int h = HexValue(high);
  const int l = HexValue(low);
  if (h < 0 || l < 0) return std::nullopt;
  return static_cast<unsigned char>(h << 4 | l);
}

std::optional<std::string> ParseName(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      // Two characters must follow the percent sign: in "a%4", i is 1 and i + 2 equals the size 3,
      // so the name is refused.
      if (i + 2 >= text.size()) return std::nullopt;
      const auto byte = ParseHexByte(text[i + 1], text[i + 2]);
      if (!byte) return std::nullopt;
      name += static_cast<char>(*byte);
      i += 2;
    } else if (NeedsEscape(c)) {
      return std::nullopt;
    } else {
      name += text[i];
    }
  }
  return name;
}

std::optional<ProfileValue> ParseValue(std::string_view text) {
  // An odd count would leave half a byte. Empty text passes and gives an empty value, which is how
  // one written with no digits comes back.
  if (text.size() % 2 != 0) return std::nullopt;
  ProfileValue value;
  value.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto byte = ParseHexByte(text[i], text[i + 1]);
    if (!byte) return std::nullopt;
    value.push_back(*byte);
  }
  return value;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::string FormatProfile(const ProfileData& data) {
  std::string out;
  out += kMagicLine;
  out += '\n';
  for (const auto& [app, keys] : data) {
    out += '[';
    AppendName(out, app);
    out += "]\n";
    for (const auto& [key, value] : keys) {
      AppendName(out, key);
      out += " = ";
      for (unsigned char c : value)
        AppendHexByte(out, c);
      out += '\n';
    }
  }
  return out;
}

std::optional<ProfileData> ParseProfile(std::string_view text) {
  // A file cut short ends inside a line; a complete one ends with a line feed.
  if (text.empty() || text.back() != '\n' || text.size() > kMaxProfileBytes) return std::nullopt;
  ProfileData data;
  ProfileKeys* section = nullptr;
  bool first = true;
  while (!text.empty()) {
    // The text is known to end with a line feed and only whole lines are removed, so find always
    // succeeds here.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.remove_prefix(end + 1);
    if (first) {
      if (line != kMagicLine) return std::nullopt;
      first = false;
      continue;
    }
    // Comments are not kept in the data, so formatting it again drops them.
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // A lone "[" fails here, so size() - 2 below cannot wrap.
      if (line.back() != ']') return std::nullopt;
      const auto app = ParseName(line.substr(1, line.size() - 2));
      if (!app) return std::nullopt;
      // Creates the application even when no keys follow; a section named twice is continued, and
      // a repeated key takes its later value. The pointer stays good because a map does not move
      // its elements.
      section = &data[*app];
      continue;
    }
    // The first equals sign separates name from value, since one inside a name is written as %3d.
    const std::size_t equals = line.find('=');
    if (section == nullptr || equals == line.npos) return std::nullopt;
    const auto key = ParseName(Trim(line.substr(0, equals)));
    const auto value = ParseValue(Trim(line.substr(equals + 1)));
    if (!key || !value) return std::nullopt;
    (*section)[*key] = std::move(*value);
  }
  return data;
}

}  // namespace os
