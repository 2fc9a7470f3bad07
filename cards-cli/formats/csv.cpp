/*
 * Reads cards from CSV text and writes them back as two columns. ReadCsvRows splits the text into
 * rows, and ReadCsv looks at the first row: a "tab" column means the rows are cards already,
 * otherwise ColumnOf gives each header a role. CardOfRow then gathers the fields of a row into a
 * Contact by those roles and leaves the making of the card to CardOf. Headers are compared trimmed
 * and in lower case throughout, so the helpers that take a column name expect it in that form.
 */
#include "cards-cli/formats/csv.h"

#include <cctype>
#include <map>

#include "cards-cli/formats/contact.h"
#include "cards-cli/report.h"

namespace cardscli {

namespace {

std::string Lower(const std::string& text) {
  std::string out = Trimmed(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Quotes a field only when it must, and doubles the quotes inside: say "x" becomes "say ""x""",
// which ReadCsvRows turns back.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// What one address-book column holds. Columns that name a numbered entry ("Phone 1 - Value",
// "Phone 1 - Type") pair up by the part before " - "; others ("Home Phone", "Business City")
// carry their type in their own words.
enum class Role {
  None,
  FullName,
  Given,
  Middle,
  Family,
  Organisation,
  Note,
  Phone,
  Email,
  Address,
  Type
};

// The group is the key under which CardOfRow brings the columns of one entry together. The type
// stays empty for columns with a " - " group, whose type comes from a Role::Type column instead.
struct Column {
  Role role = Role::None;
  std::string group;  // the entry it belongs to: "phone 1", "home"
  std::string type;   // the type its own name gives
};

// Matches the whole name only. "organization 1 - name" is listed here in full because ColumnOf
// asks this table before it splits a name at " - ".
Role RoleOfName(const std::string& name) {
  static const std::map<std::string, Role> exact = {{"name", Role::FullName},
                                                    {"display name", Role::FullName},
                                                    {"full name", Role::FullName},
                                                    {"formatted name", Role::FullName},
                                                    {"first name", Role::Given},
                                                    {"given name", Role::Given},
                                                    {"middle name", Role::Middle},
                                                    {"additional name", Role::Middle},
                                                    {"last name", Role::Family},
                                                    {"family name", Role::Family},
                                                    {"surname", Role::Family},
                                                    {"organization name", Role::Organisation},
                                                    {"organization 1 - name", Role::Organisation},
                                                    {"organization", Role::Organisation},
                                                    {"organisation", Role::Organisation},
                                                    {"company", Role::Organisation},
                                                    {"notes", Role::Note},
                                                    {"note", Role::Note}};
  const auto found = exact.find(name);
  return found == exact.end() ? Role::None : found->second;
}

// The part must be the whole name or follow a space: "home city" matches through " city", while
// "capacity" does not, though it ends in the same letters.
bool IsAddressPart(const std::string& name) {
  for (const char* end :
       {"street", "street 2", "street 3", "address", "address 2", "city", "state", "region",
        "postal code", "zipcode", "zip code", "zip", "country", "country/region", "po box", "pobox",
        "extended address", "formatted", "neighborhood"})
    if (name == end || EndsWith(name, std::string(" ") + end)) return true;
  return false;
}

// The words of a column name that tell a type: "Home Phone" gives "home".
std::string TypeWords(const std::string& name) {
  std::string type;
  std::size_t at = 0;
  while (at < name.size()) {
    auto end = name.find(' ', at);
    if (end == std::string::npos) end = name.size();
    const std::string word = name.substr(at, end - at);
    at = end + 1;
    // A word starting with a digit is only numbering, so "home phone 2" gives "home", the same
    // type as "home phone".
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0])) || word == "phone" ||
        word == "number" || word == "e-mail" || word == "email" || word == "address" || word == "-")
      continue;
    if (!type.empty()) type += ' ';
    type += word;
  }
  return type;
}

// The order of the tests matters, as one name can satisfy several. "Phone 1 - Value" becomes a
// Phone with group "phone 1", and "Phone 1 - Type" a Type with the same group; "Home Phone"
// becomes a Phone with group "home phone" and type "home". A name that fits nothing keeps
// Role::None and its fields are ignored.
Column ColumnOf(const std::string& header) {
  const std::string name = Lower(header);
  Column column;
  column.role = RoleOfName(name);
  if (column.role != Role::None) return column;
  const auto dash = name.find(" - ");
  const std::string group = dash == std::string::npos ? "" : name.substr(0, dash);
  const std::string part = dash == std::string::npos ? name : name.substr(dash + 3);
  // E-mail goes first, so a name with words of both kinds, such as "mobile email", is not taken
  // for a telephone.
  const bool email = Has(name, "e-mail") || Has(name, "email");
  const bool phone = !email && (Has(name, "phone") || Has(name, "mobile") || Has(name, "fax") ||
                                Has(name, "pager"));
  // Must come before the telephone and e-mail test, because "phone 1 - type" also contains
  // "phone".
  if (!group.empty() && (part == "type" || part == "label")) return {Role::Type, group, ""};
  if (email || phone) {
    // A column such as "E-mail Display Name" mentions e-mail but holds no address, so it keeps
    // Role::None.
    if (Has(name, "display") || Has(name, "type")) return column;
    return {email ? Role::Email : Role::Phone, group.empty() ? name : group,
            group.empty() ? TypeWords(name) : ""};
  }
  // A bare "city" or "zip" has no group, no space and no "address" in it, so it is not taken as an
  // address column.
  if (IsAddressPart(group.empty() ? name : part) &&
      (Has(name, "address") || !group.empty() || Has(name, " "))) {
    // "Home City" belongs to "home", "Address 1 - City" to "address 1".
    std::string g = group;
    if (g.empty()) {
      const auto space = name.find(' ');
      g = name.substr(0, space);
    }
    return {Role::Address, g, group.empty() ? g : ""};
  }
  return column;
}

// One telephone, e-mail or address while its columns are being collected. Telephones and e-mails
// use value, addresses use formatted or parts, and the entries in typesOf use type alone.
struct Entry {
  std::string type;
  std::string formatted;
  std::vector<std::string> parts;
  std::string value;
};

// Works in two steps: the loop sorts the fields into entries by group, and only afterwards are
// types looked up and the contact filled, because the columns of an entry may stand in any order.
Card CardOfRow(const std::vector<Column>& columns, const std::vector<std::string>& headers,
               const std::vector<std::string>& row) {
  Contact contact;
  std::string given, middle;
  std::map<std::string, Entry> phones, emails, addresses, typesOf;
  std::vector<std::string> phoneOrder, emailOrder, addressOrder;
  // The map alone would give the entries sorted by key, with "phone 10" before "phone 2"; the
  // order vector keeps them as the columns come. A key is noted only the first time it is seen.
  auto entry = [](std::map<std::string, Entry>& map, std::vector<std::string>& order,
                  const std::string& key) -> Entry& {
    if (!map.count(key)) order.push_back(key);
    return map[key];
  };
  // A row may be shorter or longer than the header: missing fields stay empty and surplus ones are
  // ignored.
  for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
    const std::string value = row[i];
    const Column& c = columns[i];
    switch (c.role) {
      case Role::FullName:
        contact.fullName = value;
        break;
      case Role::Given:
        given = value;
        break;
      case Role::Middle:
        middle = value;
        break;
      case Role::Family:
        contact.familyName = value;
        break;
      case Role::Organisation:
        contact.organisation = value;
        break;
      case Role::Note:
        contact.note = value;
        break;
      case Role::Type:
        // Kept apart from the entries themselves, so a Type column works before or after its value
        // column and creates no entry on its own.
        typesOf[c.group].type = Lower(value);
        break;
      case Role::Phone: {
        Entry& e = entry(phones, phoneOrder, c.group);
        e.value = value;
        e.type = c.type;
        break;
      }
      case Role::Email: {
        Entry& e = entry(emails, emailOrder, c.group);
        e.value = value;
        e.type = c.type;
        break;
      }
      case Role::Address: {
        Entry& e = entry(addresses, addressOrder, c.group);
        e.type = c.type;
        // A formatted address is the whole address in one field; any other address column adds a
        // part, in column order.
        if (EndsWith(Lower(headers[i]), "formatted"))
          e.formatted = value;
        else
          e.parts.push_back(value);
        break;
      }
      case Role::None:
        break;
    }
  }
  // Without a full name, one is put together from the given, middle and family names, skipping
  // blank ones so that no double spaces appear.
  if (contact.fullName.empty()) {
    for (const std::string* part : {&given, &middle, &contact.familyName}) {
      const std::string t = Trimmed(*part);
      if (t.empty()) continue;
      if (!contact.fullName.empty()) contact.fullName += ' ';
      contact.fullName += t;
    }
  }
  // A Type column wins over the type taken from a column's own name. For example, "* Work" was
  // stored as "* work" and comes out as "work".
  auto typeOf = [&typesOf](const std::string& group, const Entry& e) {
    const auto found = typesOf.find(group);
    // Google writes "* My Contacts" and "* Other" with a star for its own labels.
    std::string type = found != typesOf.end() ? found->second.type : e.type;
    if (!type.empty() && type[0] == '*') type = Trimmed(type.substr(1));
    return type;
  };
  for (const std::string& g : phoneOrder)
    if (!Trimmed(phones[g].value).empty())
      contact.phones.push_back({typeOf(g, phones[g]), phones[g].value});
  for (const std::string& g : emailOrder)
    if (!Trimmed(emails[g].value).empty())
      contact.emails.push_back({typeOf(g, emails[g]), emails[g].value});
  for (const std::string& g : addressOrder) {
    const Entry& e = addresses[g];
    std::string text;
    std::vector<std::string> lines;
    // The formatted text replaces the parts rather than joining them, so an address exported both
    // ways appears once. Either way the lines are trimmed, blank ones dropped and the rest joined
    // with ", ".
    if (!Trimmed(e.formatted).empty())
      lines = Lines(e.formatted);
    else
      for (const std::string& part : e.parts)
        for (const std::string& line : Lines(part))
          lines.push_back(line);
    for (const std::string& line : lines) {
      const std::string t = Trimmed(line);
      if (t.empty()) continue;
      if (!text.empty()) text += ", ";
      text += t;
    }
    if (!text.empty()) contact.addresses.push_back({typeOf(g, e), text});
  }
  return CardOf(contact);
}

// Goes through the text once, character by character. Commas and line breaks separate only while
// quoted is false; inside quotes they are part of the field. Rows keep whatever number of fields
// they have, so callers must check the size.
std::vector<std::vector<std::string>> ReadCsvRows(std::string_view text,
                                                  const std::string& source) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;
  std::size_t line = 1;
  std::size_t quoteLine = 0;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first header and keep
  // it from matching.
  std::size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  auto endRow = [&] {
    row.push_back(field);
    field.clear();
    wasQuoted = false;
    // A blank line yields one empty field and is dropped, while a line holding only a comma yields
    // two and is kept.
    if (!(row.size() == 1 && row[0].empty())) rows.push_back(row);
    row.clear();
  };
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      // Two quotes in a row stand for one quote in the field, so the second is skipped; a single
      // one ends the quoted part.
      if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
        field += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        // Line breaks inside quotes do not end the row but are still counted, for the line number
        // in the message below.
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"' && field.empty() && !wasQuoted) {
      // Only a quote at the start of a field opens quoting; in 5"x7 it is ordinary text. The line
      // is remembered because an unclosed quote is noticed only at the end of the text.
      quoted = wasQuoted = true;
      quoteLine = line;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      wasQuoted = false;
    } else if (c == '\r' || c == '\n') {
      // CR LF is taken as one row end, so it is counted once.
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      ++line;
      endRow();
    } else {
      field += c;
    }
  }
  if (quoted)
    throw Problem(source + ": line " + std::to_string(quoteLine) +
                  ": a quoted field is not closed");
  // The last row may lack a line break; after a final line break nothing is pending and no extra
  // row is made.
  if (!field.empty() || !row.empty()) endRow();
  return rows;
}

}  // namespace

std::vector<Card> ReadCsv(std::string_view text, const std::string& source) {
  const auto rows = ReadCsvRows(text, source);
  if (rows.empty()) throw Problem(source + ": holds no header row");
  const std::vector<std::string>& headers = rows[0];
  std::vector<Card> cards;
  int tab = -1, notes = -1;
  for (std::size_t i = 0; i < headers.size(); ++i) {
    // If a name is repeated, the last column with it is used.
    if (Lower(headers[i]) == "tab") tab = static_cast<int>(i);
    if (Lower(headers[i]) == "notes") notes = static_cast<int>(i);
  }
  // A "tab" column is enough on its own: with no "notes" column the index stays -1 and the notes
  // come out empty, as they do for a short row.
  if (tab >= 0) {
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const auto& row = rows[r];
      auto at = [&row](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < row.size() ? row[i] : "";
      };
      cards.push_back({at(tab), at(notes)});
    }
    return cards;
  }
  std::vector<Column> columns;
  bool named = false;
  for (const std::string& h : headers) {
    columns.push_back(ColumnOf(h));
    const Role role = columns.back().role;
    named = named || role == Role::FullName || role == Role::Family || role == Role::Given ||
            role == Role::Organisation;
  }
  // Checked before the rows are read, since CardOf takes the tab text from these columns alone.
  if (!named)
    throw Problem(source +
                  ": no column holds a name (the header row names tab and notes, or an "
                  "address book's columns)");
  for (std::size_t r = 1; r < rows.size(); ++r)
    cards.push_back(CardOfRow(columns, headers, rows[r]));
  return cards;
}

// The header is the one ReadCsv looks for first, so a written file is read back as cards and not
// as an address book.
std::string WriteCsv(const std::vector<Card>& cards) {
  std::string out = "tab,notes\r\n";
  for (const Card& card : cards)
    out += Field(card.tab) + "," + Field(card.notes) + "\r\n";
  return out;
}

}  // namespace cardscli
