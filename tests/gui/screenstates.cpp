/*
 * Photographs the main window after its repaints and compares each shot with reference shots of
 * settled cards. The references come from look(), which also collects the tab rectangles whose
 * outlines are masked; start() and stop() bound the recording. The judging then matches the tabs
 * and the notes area separately, so it can name a mix of two cards.
 */
#include "tests/gui/screenstates.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "base/shared.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/qt/notebookview.h"
#include "tests/gui/guiprogram.h"

namespace gui {

ScreenStates::ScreenStates() : window_(WidgetOf(hwndFrame)) {
  QWidget* notes = WidgetOf(hwndMle);
  // Measured once, in window coordinates, so it holds only while the editor keeps its place and
  // size.
  notes_ = QRect(notes->mapTo(window_, QPoint(0, 0)), notes->size());
}

void ScreenStates::start() {
  flushes.clear();
  watcher_ =
      std::make_unique<FlushWatcher>([this](QWidget* window, const std::vector<QWidget*>& painted) {
        if (window == window_) flushes.push_back({shown(), painted});
      });
}

Look ScreenStates::look(const std::string& card) {
  auto* notebook = WidgetOf<pm::qt::NotebookView>(hwndNotebook);
  for (const pm::NotebookPage& page : pm::FindNotebook(hwndNotebook)->pages().pages()) {
    QRect tab = notebook->tabRect(page.id);
    // The list only grows, so judging masks the tab positions of the cards before and after a turn
    // alike.
    if (!tab.isEmpty()) tabs_.push_back(tab.translated(notebook->mapTo(window_, QPoint(0, 0))));
  }
  return {card, shown()};
}

void ScreenStates::expectEachShowsOneCard(const std::vector<Look>& known,
                                          const std::string& action) const {
  // With nothing recorded this passes, so callers check the number of flushes themselves.
  for (std::size_t i = 0; i < flushes.size(); ++i) {
    const std::string wrong = judge(flushes[i].shot, known);
    EXPECT_TRUE(wrong.empty()) << action << ", screen state " << i + 1 << " of " << flushes.size()
                               << ": " << wrong;
  }
}

std::size_t ScreenStates::paintsOf(const QWidget* widget) const {
  std::size_t n = 0;
  for (const Flush& flush : flushes)
    n += static_cast<std::size_t>(std::count(flush.painted.begin(), flush.painted.end(), widget));
  return n;
}

QImage ScreenStates::shown() const {
  return window_->screen()->grabWindow(window_->winId()).toImage();
}

std::string ScreenStates::judge(const QImage& shot, const std::vector<Look>& known) const {
  const QImage tabs = withoutNotes(shot);
  const Look* tabsOf = nullptr;
  // Both sides are masked with the same current list, so looks taken after the recording still
  // count.
  for (const Look& look : known)
    if (withoutNotes(look.shot) == tabs) tabsOf = &look;
  if (tabsOf == nullptr) return "tabs of no card settled before or after";
  const QImage notes = shot.copy(notes_);
  if (tabsOf->shot.copy(notes_) == notes) return {};
  for (const Look& look : known)
    if (look.shot.copy(notes_) == notes)
      return "the notes of " + look.card + " under the tab of " + tabsOf->card;
  return "notes of no card (blank or half drawn) under the tab of " + tabsOf->card;
}

QImage ScreenStates::withoutNotes(const QImage& shot) const {
  QImage out = shot;
  QPainter painter(&out);
  painter.fillRect(notes_, Qt::magenta);
  for (const QRect& tab : tabs_) {
    // The notebook's dotted outline, smoothed over a pel on each side.
    const QRect outline = tab.adjusted(3, 3, -4, -2);
    // Clips to a frame three pels wide, from one outside the outline to one inside, which leaves
    // the tab's text in the comparison.
    painter.setClipRegion(QRegion(outline.adjusted(-1, -1, 1, 1)) -
                          QRegion(outline.adjusted(2, 2, -2, -2)));
    painter.fillRect(outline.adjusted(-1, -1, 1, 1), Qt::magenta);
  }
  return out;
}

}  // namespace gui
