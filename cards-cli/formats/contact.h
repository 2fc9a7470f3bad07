#pragma once
// An address-book entry as vCard and address-book CSV files hold it, and the card made of it:
// the tab text from the family name, else the last word of the full name, else the organisation;
// the notes from the full name, the addresses, telephone numbers and e-mail addresses with their
// types, then the note. What the note already holds is not repeated.

#include <string>
#include <vector>

#include "cards-cli/deckops.h"

namespace cardscli {

struct Typed {
  std::string types;  // "work,voice", or empty
  std::string value;
};

struct Contact {
  std::string fullName;
  std::string familyName;
  std::string organisation;
  std::vector<Typed> addresses;
  std::vector<Typed> phones;
  std::vector<Typed> emails;
  std::string note;
};

Card CardOf(const Contact& contact);

// The labels the notes give those lines ("Tel (work): +1 555 0100"), read back by the writers.
inline constexpr char kPhoneLabel[] = "Tel";
inline constexpr char kEmailLabel[] = "Email";
inline constexpr char kAddressLabel[] = "Address";

// A notes line that is plainly a telephone number or an e-mail address, with the types its label
// gives; `kind` is kPhoneLabel or kEmailLabel, nullptr for any other line.
struct NotesLine {
  const char* kind;
  Typed typed;
};
NotesLine ClassifyLine(const std::string& line);

std::string Trimmed(const std::string& text);
std::vector<std::string> Lines(const std::string& text);

}  // namespace cardscli
