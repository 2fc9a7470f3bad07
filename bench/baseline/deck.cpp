/*
 * Adapts the program's global card table to Qt strings for the baseline window. A Deck holds no
 * data itself, so two Decks would show the same cards.
 */
#include "bench/baseline/deck.h"

#include <algorithm>
#include <cstring>

#include "cards/cardfile.h"

namespace baseline {

namespace {

// Page order is an indirection: if cards[0].sortOrder is 3, page 0 shows cards[3]. The page must
// lie within the deck.
CardRecord& CardAt(int page) {
  return cardTable.cards[cardTable.cards[page].sortOrder];
}

}  // namespace

bool Deck::read(const QString& path) {
  return ReadCardFile(path.toLocal8Bit().constData(), nullptr) != FALSE;
}

int Deck::count() const {
  return static_cast<int>(cardTable.count);
}

QString Deck::tab(int page) const {
  const CardRecord& card = CardAt(page);
  return QString::fromLatin1(card.tabText,
                             static_cast<qsizetype>(strnlen(card.tabText, sizeof card.tabText)));
}

QString Deck::notes(int page) const {
  const CardRecord& card = CardAt(page);
  return QString::fromLatin1(card.notes,
                             static_cast<qsizetype>(strnlen(card.notes, sizeof card.notes)));
}

// Needs a tab text that isn't empty, as at(0) has no character otherwise.
QChar Deck::letter(int page) const {
  return tab(page).left(1).toUpper().at(0);
}

void Deck::setNotes(int page, const QString& notes) {
  CardRecord& card = CardAt(page);
  // Cut one byte short, so the zeroed field keeps a terminating zero.
  QByteArray bytes = notes.toLatin1().left(sizeof card.notes - 1);
  std::memset(card.notes, 0, sizeof card.notes);
  std::memcpy(card.notes, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace baseline
