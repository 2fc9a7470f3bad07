#pragma once
// The baseline's main window, of the program's shape: its menu bar, a row of letter tabs, a row
// of the current letter's card tabs and one notes editor shared by all pages. Alt+Page Down and
// Alt+Page Up turn to the next and previous card, File Open reads another deck.

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabBar>

#include "bench/baseline/deck.h"

namespace baseline {

class Window : public QMainWindow {
 public:
  explicit Window(const QString& deckPath);

 private:
  void open(const QString& path);
  void openFromDialog();
  void turn(int step);
  void showPage(int page);

  Deck deck_;
  QTabBar* letters_;
  QTabBar* cards_;
  QPlainTextEdit* notes_;
  int page_ = -1;
};

}  // namespace baseline
