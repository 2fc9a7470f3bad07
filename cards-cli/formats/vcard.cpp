/*
 * Reads vCard text into contacts and writes cards as vCard 4.0. For reading, Unfold joins physical
 * lines, Parse splits each into a Property with its value still raw, and ReadVcards collects the
 * properties between BEGIN and END for ContactOf to decode. Decoding has a fixed order:
 * quoted-printable, then character set, then splitting at separators, and unescaping last. For
 * writing, WriteVcards escapes each value before Folded breaks the finished line. Input that
 * cannot be read ends in a Problem naming the source and a line where one is known.
 */
#include "cards-cli/formats/vcard.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "cards-cli/report.h"

namespace cardscli {

namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct Line {
  std::string text;
  std::size_t number;  // where it starts in the file, from 1
};

// Physical lines joined where a line was folded (a line starting with a space or a tab goes on
// the one before) or ends in a quoted-printable soft break.
std::vector<Line> Unfold(std::string_view text) {
  std::vector<Line> lines;
  std::size_t number = 0;
  std::size_t at = 0;
  // The byte order mark would otherwise stick to BEGIN and hide the first card.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
  while (at < text.size()) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    std::string physical(text.substr(at, end - at));
    at = end;
    // CR LF, a lone CR and a lone LF each count as one line end.
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
    // Counts blank and joined lines too, so the number kept with a line is its place in the file.
    ++number;
    if (!lines.empty() && !physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
      lines.back().text += physical.substr(1);
      continue;
    }
    // A trailing "=" is a soft break only if the part before the first colon names
    // QUOTED-PRINTABLE; in other values it is ordinary text. The "=" is removed and the next
    // physical line appended, so the decoder later sees the whole value.
    if (!lines.empty() && !lines.back().text.empty() && lines.back().text.back() == '=' &&
        Upper(lines.back().text.substr(0, lines.back().text.find(':'))).find("QUOTED-PRINTABLE") !=
            std::string::npos) {
      lines.back().text.pop_back();
      lines.back().text += physical;
      continue;
    }
    if (!physical.empty()) lines.push_back({physical, number});
  }
  return lines;
}

// Splits at `separator` outside double quotes.
std::vector<std::string> SplitOutsideQuotes(const std::string& text, char separator) {
  // Starts with one part, so even empty text gives a result and Parse may use parts[0]. The quotes
  // themselves stay in the parts.
  std::vector<std::string> parts(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

struct Property {
  std::string group;
  std::string name;                                        // upper case
  std::map<std::string, std::vector<std::string>> params;  // names upper case
  std::string value;                                       // raw, before decoding
  std::size_t line;
};

// For example, item1.TEL;TYPE="work,voice":+1 555 0100 gives group ITEM1, name TEL, one TYPE value
// "work,voice" and the value after the colon. Names are put in upper case for comparison, while
// parameter values keep their case. A line without a colon becomes a name with an empty value.
Property Parse(const Line& line) {
  Property p;
  p.line = line.number;
  bool quoted = false;
  std::size_t colon = std::string::npos;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    if (line.text[i] == '"') quoted = !quoted;
    // A colon inside a quoted parameter does not end the head; the first one outside quotes does.
    if (line.text[i] == ':' && !quoted) {
      colon = i;
      break;
    }
  }
  const std::string head = line.text.substr(0, colon);
  if (colon != std::string::npos) p.value = line.text.substr(colon + 1);
  std::vector<std::string> parts = SplitOutsideQuotes(head, ';');
  std::string name = parts[0];
  if (const auto dot = name.find('.'); dot != std::string::npos) {
    p.group = Upper(name.substr(0, dot));
    name = name.substr(dot + 1);
  }
  p.name = Upper(name);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const auto eq = parts[i].find('=');
    // vCard 2.1 gives types and encodings bare: TEL;WORK;VOICE, NOTE;QUOTED-PRINTABLE.
    std::string key = eq == std::string::npos ? "TYPE" : Upper(parts[i].substr(0, eq));
    std::string values = eq == std::string::npos ? parts[i] : parts[i].substr(eq + 1);
    const std::string bare = Upper(values);
    if (eq == std::string::npos &&
        (bare == "QUOTED-PRINTABLE" || bare == "BASE64" || bare == "8BIT" || bare == "7BIT"))
      key = "ENCODING";
    // Quotes are removed only after the split, as they protect the commas between them.
    for (std::string v : SplitOutsideQuotes(values, ',')) {
      v.erase(std::remove(v.begin(), v.end(), '"'), v.end());
      p.params[key].push_back(v);
    }
  }
  return p;
}

std::string Param(const Property& p, const std::string& key) {
  const auto found = p.params.find(key);
  return found == p.params.end() || found->second.empty() ? "" : found->second.front();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Turns each "=" with two hex digits into one byte: "=3D" is 3 * 16 + 13 = 61, which is "=". An
// "=" without two hex digits after it is kept as it stands. The result is bytes in the property's
// character set, so FromCharset has to follow.
std::string DecodeQuotedPrintable(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '=' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 &&
        HexDigit(value[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

std::string FromCharset(const std::string& bytes, const std::string& charset,
                        const std::string& where) {
  // Without a CHARSET the bytes pass through unchanged, as UTF-8.
  if (charset.empty() || Upper(charset) == "UTF-8" || Upper(charset) == "UTF8") return bytes;
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw Problem(where + ": CHARSET " + charset + " is not known");
  // Allows four output bytes for each input byte and four more; the unused end is cut off after
  // the conversion.
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* o = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &o, &outLeft);
  // Closed before the result is tested, so the descriptor is released on failure too.
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1))
    throw Problem(where + ": the value is not " + charset + " text");
  out.resize(out.size() - outLeft);
  return out;
}

// The parts of a value between unescaped separators, escapes kept.
std::vector<std::string> SplitEscaped(const std::string& value, char separator) {
  // Splitting has to come before unescaping, or an escaped separator would look like a real one:
  // a\;b;c splits at ";" into a\;b and c. The result has at least one part, which lets ContactOf
  // take element 0.
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      parts.back() += value.substr(i, 2);
      ++i;
    } else if (value[i] == separator) {
      parts.emplace_back();
    } else {
      parts.back() += value[i];
    }
  }
  return parts;
}

// vCard 2.1 knows only the escaped semicolon; 3.0 and 4.0 escape the backslash, comma, semicolon
// and line break (some writers escape the colon too).
std::string Unescaped(const std::string& text, bool version21) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has no next character and is kept, as is one before a character
    // not listed here.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' &&
        (next == ';' || (!version21 && (next == ',' || next == '\\' || next == ':')))) {
      out += next;
      ++i;
    } else if (text[i] == '\\' && !version21 && (next == 'n' || next == 'N')) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::vector<std::string> Components(const std::string& value, char separator, bool version21) {
  std::vector<std::string> parts = SplitEscaped(value, separator);
  for (std::string& part : parts)
    part = Unescaped(part, version21);
  return parts;
}

// Blank parts are left out together with their separator, so ";;1 Main St;Town;;12345;" ends up as
// "1 Main St, Town, 12345".
std::string Joined(const std::vector<std::string>& parts, const std::string& with) {
  std::string out;
  for (const std::string& part : parts) {
    const std::string t = Trimmed(part);
    if (t.empty()) continue;
    if (!out.empty()) out += with;
    out += t;
  }
  return out;
}

// The types a property carries, and the label an Apple-style group gives it.
std::string TypesOf(const Property& p, const std::map<std::string, std::string>& labels) {
  std::vector<std::string> types;
  if (const auto found = p.params.find("TYPE"); found != p.params.end())
    for (const std::string& t : found->second) {
      const std::string type = Lower(Trimmed(t));
      // Preference and the mail system say nothing the card needs.
      if (!type.empty() && type != "pref" && type != "internet" && type != "x400")
        types.push_back(type);
    }
  // The label of a group comes from a separate X-ABLABEL property that shares the group name, and
  // is added after the types.
  if (!p.group.empty())
    if (const auto found = labels.find(p.group); found != labels.end())
      types.push_back(found->second);
  return Joined(types, ",");
}

// "_$!<Mobile>!$_" as Apple writes its own labels, anything else as it stands.
std::string AppleLabel(std::string label) {
  // The marks are four characters at each end: "_$!<Mobile>!$_" has 14, so 14 - 8 = 6 are kept
  // from position 4, giving "mobile". The length test keeps the subtraction from wrapping below
  // zero.
  if (label.rfind("_$!<", 0) == 0 && label.size() >= 8) label = label.substr(4, label.size() - 8);
  return Lower(Trimmed(label));
}

Contact ContactOf(const std::vector<Property>& properties, const std::string& source) {
  bool version21 = false;
  std::map<std::string, std::string> labels;
  // A first pass finds the version and the labels, because the second needs both and a label may
  // stand after the property it names.
  for (const Property& p : properties) {
    if (p.name == "VERSION") version21 = Trimmed(p.value) == "2.1";
    if (p.name == "X-ABLABEL" && !p.group.empty()) labels[p.group] = AppleLabel(p.value);
  }
  Contact contact;
  for (const Property& p : properties) {
    std::string value = p.value;
    // Quoted-printable hides bytes of the original character set, so it is undone before the
    // conversion to UTF-8.
    if (Upper(Param(p, "ENCODING")) == "QUOTED-PRINTABLE") value = DecodeQuotedPrintable(value);
    value = FromCharset(value, Param(p, "CHARSET"), source + ": line " + std::to_string(p.line));
    if (p.name == "N") {
      // The family name may be a list of names.
      const std::string family = SplitEscaped(value, ';')[0];
      // Split at commas while still escaped, then joined with spaces: "A,B" gives "A B", but
      // "A\,B" stays one name with its comma.
      contact.familyName = Joined(Components(family, ',', version21), " ");
    } else if (p.name == "FN") {
      contact.fullName = Unescaped(value, version21);
    } else if (p.name == "ORG") {
      // Only the first component, the organisation itself, is used; units after it are dropped.
      contact.organisation = Components(value, ';', version21)[0];
    } else if (p.name == "ADR") {
      std::vector<std::string> lines;
      for (const std::string& part : Components(value, ';', version21))
        for (const std::string& line : Lines(part))
          lines.push_back(line);
      contact.addresses.push_back({TypesOf(p, labels), Joined(lines, ", ")});
    } else if (p.name == "TEL") {
      std::string number = Trimmed(Unescaped(value, version21));
      // A number may be given as a URI, "tel:+1-555-0100"; the card keeps what follows the scheme.
      if (Lower(number.substr(0, 4)) == "tel:") number = number.substr(4);
      contact.phones.push_back({TypesOf(p, labels), number});
    } else if (p.name == "EMAIL") {
      contact.emails.push_back({TypesOf(p, labels), Unescaped(value, version21)});
    } else if (p.name == "NOTE") {
      // Several NOTE properties are joined by line breaks, whereas a repeated N, FN or ORG
      // replaces the earlier one.
      if (!contact.note.empty()) contact.note += '\n';
      contact.note += Unescaped(value, version21);
    }
  }
  return contact;
}

// The reverse of Unescaped for versions after 2.1. Semicolons are escaped only where they separate
// components, as in N. Carriage returns are dropped, and a line feed becomes \n so that the value
// stays on one content line.
std::string Escaped(const std::string& text, bool semicolons) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == ',' || (semicolons && c == ';')) {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

// A content line folded after at most 75 octets, never inside a UTF-8 character.
std::string Folded(const std::string& line) {
  std::string out;
  std::size_t width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    // The first byte tells the length of a UTF-8 character; a stray continuation byte counts as
    // one, and the next line stops a cut-off character from reading past the end.
    std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    length = std::min(length, line.size() - i);
    if (width + length > 75) {
      out += "\r\n ";
      // The space that marks the continuation counts towards its width: 80 ASCII characters become
      // a line of 75 and one of a space and 5.
      width = 1;
    }
    out.append(line, i, length);
    width += length;
    i += length - 1;
  }
  return out + "\r\n";
}

// The types of a notes label as a TYPE parameter; a label with other characters gives none.
std::string TypeParam(const std::string& types) {
  // "work, voice" gives ";TYPE=work,voice". Any character besides letters, digits, "-", "," and
  // spaces drops the whole parameter, so that no ":" or ";" from the notes can break up the
  // property line.
  std::string param;
  for (char c : types) {
    if (c == ' ') continue;
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != ',') return "";
    param += c;
  }
  return param.empty() ? "" : ";TYPE=" + param;
}

}  // namespace

// Properties outside a BEGIN and END pair are ignored. A second BEGIN before the END, an END
// without a BEGIN and text without any vCard are each a Problem, so the result is never empty.
std::vector<Contact> ReadVcards(std::string_view text, const std::string& source) {
  std::vector<Contact> contacts;
  std::vector<Property> properties;
  bool open = false;
  std::size_t openedAt = 0;
  for (const Line& line : Unfold(text)) {
    const Property p = Parse(line);
    const std::string value = Upper(Trimmed(p.value));
    if (p.name == "BEGIN" && value == "VCARD") {
      if (open)
        throw Problem(source + ": line " + std::to_string(openedAt) +
                      ": BEGIN:VCARD without END:VCARD");
      open = true;
      // Kept because a missing END shows only at the next BEGIN or at the end of the text, and the
      // message should point to where the card began.
      openedAt = line.number;
      properties.clear();
    } else if (p.name == "END" && value == "VCARD") {
      if (!open)
        throw Problem(source + ": line " + std::to_string(line.number) +
                      ": END:VCARD without BEGIN:VCARD");
      contacts.push_back(ContactOf(properties, source));
      open = false;
    } else if (open) {
      properties.push_back(p);
    }
  }
  if (open)
    throw Problem(source + ": line " + std::to_string(openedAt) +
                  ": BEGIN:VCARD without END:VCARD");
  if (contacts.empty()) throw Problem(source + ": holds no vCard");
  return contacts;
}

std::string WriteVcards(const std::vector<Card>& cards) {
  std::string out;
  for (const Card& card : cards) {
    // The first notes line is where CardOf puts a full name that differs from the tab; when it is
    // blank, the tab text stands in.
    std::string fullName = Trimmed(Lines(card.notes).front());
    if (fullName.empty()) fullName = card.tab;
    out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    // The tab text is the family name, the first of N's five components, and the other four stay
    // empty. CardOf looks at the family name first, so it becomes the tab again on reading.
    out += Folded("N:" + Escaped(card.tab, true) + ";;;;");
    out += Folded("FN:" + Escaped(fullName, false));
    for (const std::string& line : Lines(card.notes)) {
      const NotesLine kind = ClassifyLine(line);
      if (kind.kind == nullptr) continue;
      // Comparing pointers is enough, as ClassifyLine returns the label arrays themselves and an
      // inline constexpr array has one address in the program.
      const std::string name = kind.kind == kPhoneLabel ? "TEL" : "EMAIL";
      out += Folded(name + TypeParam(kind.typed.types) + ":" + Escaped(kind.typed.value, false));
    }
    // The whole notes go in as well, including lines already written as TEL or EMAIL; when the
    // card is read back, CardOf finds those values in the note and does not add them twice.
    if (!card.notes.empty()) out += Folded("NOTE:" + Escaped(card.notes, false));
    out += "END:VCARD\r\n";
  }
  return out;
}

}  // namespace cardscli
