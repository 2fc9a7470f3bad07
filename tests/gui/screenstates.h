#pragma once
// What the main window showed: its pixels after each of its repaints that reached the screen, and
// which card each of those states shows. A card is told by the window without the notes editor's
// part, its notes by that part. The focus outline a tab gets when the window is activated is left
// out of the comparison: the desktop gives the keyboard back after a dialog when it will.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/flushwatcher.h"

namespace gui {

// One card as the main window showed it once the program had settled.
struct Look {
  std::string card;
  QImage shot;
};

// One repaint of the main window that reached the screen.
struct Flush {
  QImage shot;
  std::vector<QWidget*> painted;
};

// Made and used on the UI thread.
class ScreenStates {
 public:
  ScreenStates();

  void start();
  void stop() { watcher_.reset(); }
  // The window now, as showing that card.
  Look look(const std::string& card);
  // Fails the test for each recorded state that does not show one of the known cards' tabs with
  // that card's own notes.
  void expectEachShowsOneCard(const std::vector<Look>& known, const std::string& action) const;
  // How often the widget painted in the recorded repaints.
  std::size_t paintsOf(const QWidget* widget) const;

  std::vector<Flush> flushes;

 private:
  QImage shown() const;
  // Empty when the shot shows a known card's tab with that card's notes, else what it shows.
  std::string judge(const QImage& shot, const std::vector<Look>& known) const;
  QImage withoutNotes(const QImage& shot) const;

  QWidget* window_;
  QRect notes_;
  std::vector<QRect> tabs_;  // every tab a look showed
  std::unique_ptr<FlushWatcher> watcher_;
};

}  // namespace gui
