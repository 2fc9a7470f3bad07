#include "cards-cli/charset.h"

#include "platform/os/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace cardscli {

namespace {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  ~Iconv() { iconv_close(cd_); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// glibc's //TRANSLIT would do this, but what it gives depends on the user's locale (in the C
// locale most accented letters become `?`), and a deck must not change with LANG. So the nearest
// characters are kept here: the base letter of every Latin-1 and Latin Extended-A letter (used
// only where code page 437 lacks the letter itself), and the punctuation that word processors
// and address books put in place of plain ASCII.
constexpr char32_t kLatinFirst = 0xC0;
constexpr std::string_view kLatinBase =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

struct Nearest {
  char32_t from;
  const char* to;
};
constexpr Nearest kPunctuation[] = {
    {0x2018, "'"},   {0x2019, "'"},  {0x201A, ","},   {0x201B, "'"},      {0x201C, "\""},
    {0x201D, "\""},  {0x201E, "\""}, {0x201F, "\""},  {0x2032, "'"},      {0x2033, "\""},
    {0x00B4, "'"},   {0x02BC, "'"},  {0x2039, "<"},   {0x203A, ">"},      {0x2010, "-"},
    {0x2011, "-"},   {0x2012, "-"},  {0x2013, "-"},   {0x2014, "-"},      {0x2015, "-"},
    {0x2212, "-"},   {0x00AD, "-"},  {0x2026, "..."}, {0x2022, "\u2219"}, {0x2002, " "},
    {0x2003, " "},   {0x2009, " "},  {0x202F, " "},   {0x20AC, "EUR"},    {0x00A9, "(c)"},
    {0x00AE, "(R)"}, {0x2122, "TM"},
};

std::string Utf8Of(const std::u32string& characters) {
  const Iconv cd("UTF-8", "UTF-32LE");
  std::string out(characters.size() * 4, '\0');
  char* inPtr = reinterpret_cast<char*>(const_cast<char32_t*>(characters.data()));
  std::size_t inLeft = characters.size() * sizeof(char32_t);
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft);
  out.resize(out.size() - outLeft);
  return out;
}

std::string NearestOf(char32_t c) {
  if (c >= kLatinFirst && c < kLatinFirst + kLatinBase.size())
    return std::string(1, kLatinBase[c - kLatinFirst]);
  for (const Nearest& n : kPunctuation)
    if (n.from == c) return n.to;
  return "?";
}

}  // namespace

std::string ToUtf8(std::string_view cp437) {
  std::u32string characters;
  characters.reserve(cp437.size());
  for (char b : cp437)
    characters += os::CharacterOfCp437(static_cast<unsigned char>(b));
  return Utf8Of(characters);
}

Encoded ToCp437(std::string_view utf8) {
  const Iconv cd("UTF-32LE", "UTF-8");
  Encoded result;
  char* inPtr = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* const start = inPtr;
    char32_t c = 0;
    char* outPtr = reinterpret_cast<char*>(&c);
    std::size_t outLeft = sizeof c;
    // One character at a time: the output has room for exactly one.
    const std::size_t done = iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    if (done == static_cast<std::size_t>(-1) && outLeft != 0 && errno != E2BIG) {
      char note[48];
      std::snprintf(note, sizeof note, "byte 0x%02X (not UTF-8) became ?",
                    static_cast<unsigned char>(*inPtr));
      result.changes.emplace_back(note);
      result.bytes += '?';
      ++inPtr;
      --inLeft;
      iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
      continue;
    }
    // A zero would end the text inside the deck.
    const std::optional<unsigned char> found = c == 0 ? std::nullopt : os::Cp437ByteOf(c);
    const int byte = found ? *found : -1;
    if (byte >= 0) {
      result.bytes += static_cast<char>(byte);
      continue;
    }
    const std::string nearest = NearestOf(c);
    result.bytes += ToCp437(nearest).bytes;
    const std::string from = c == 0 ? std::string("a zero character") : std::string(start, inPtr);
    result.changes.push_back(from + " became " + nearest);
  }
  return result;
}

}  // namespace cardscli
