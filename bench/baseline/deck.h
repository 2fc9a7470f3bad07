#pragma once
// The baseline's deck, read and kept by the program's own card store (tessary_store, no window
// system): the cards in the notebook's page order.

#include <QChar>
#include <QString>

namespace baseline {

class Deck {
 public:
  // Reads the card file; false when it is no card file (the deck is then as it was).
  bool read(const QString& path);
  int count() const;
  QString tab(int page) const;
  QString notes(int page) const;
  // The page's letter tab: the tab text's initial, upper case.
  QChar letter(int page) const;
  void setNotes(int page, const QString& notes);
};

}  // namespace baseline
