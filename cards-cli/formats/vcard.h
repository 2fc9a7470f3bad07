#pragma once
// vCard files: read as 2.1 (quoted-printable, CHARSET), 3.0 (RFC 2426) and 4.0 (RFC 6350) with
// folding, escapes, groups and TYPE parameters; written as 4.0.
//
// Debian's vCard library (libbelcard) refuses 3.0 and 2.1 files and leaves escapes in the values
// it reads, which is most of what address books write, so this reader and writer are our own.

#include <string>
#include <string_view>
#include <vector>

#include "cards-cli/formats/contact.h"

namespace cardscli {

// Every vCard in the text; a Problem naming `source` and the line for a card left open or a
// value in a charset that cannot be read.
std::vector<Contact> ReadVcards(std::string_view text, const std::string& source);
// One vCard 4.0 per card: N from the tab text, FN from the first notes line, TEL and EMAIL for
// the notes lines that are plainly one, and NOTE holding the whole notes.
std::string WriteVcards(const std::vector<Card>& cards);

}  // namespace cardscli
