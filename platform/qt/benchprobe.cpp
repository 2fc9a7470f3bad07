/*
 * Times one page turn that it sets off itself, using an event filter on the whole application. The
 * first paint of a visible top-level window starts a timer; turn() then finds the notebook and the
 * notes, keeps the notes' text as a baseline and sends the key. Later paints are compared with
 * that baseline until the text differs. The flags painted_ and turning_ let each paint time be
 * reported once.
 */
#include "platform/qt/benchprobe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pm::qt {

void BenchProbe::InstallIfRequested() {
  if (std::getenv("TESSARY_BENCH_PROBE") == nullptr || qApp == nullptr) return;
  qApp->installEventFilter(new BenchProbe(qApp));
}

BenchProbe::BenchProbe(QObject* parent) : QObject(parent) {}

void BenchProbe::report(const char* name) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Seconds and nanoseconds are joined into one count: 2 s and 5 ns give 2000000005.
  long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  std::fprintf(stderr, "bench: %s %lld\n", name, ns);
  std::fflush(stderr);
}

bool BenchProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  if (!painted_ && widget->isWindow() && widget->isVisible()) {
    painted_ = true;
    report("first-paint");
    QTimer::singleShot(1500, this, &BenchProbe::turn);
  } else if (turning_ && notes_ != nullptr && widget == notes_->viewport() &&
             notes_->updatesEnabled() && notes_->toPlainText() != before_) {
    turning_ = false;
    report("turn-painted");
  }
  // False on each path lets the event go on to its widget, so measuring doesn't suppress any
  // painting.
  return false;
}

void BenchProbe::reportCounts() {
  // Destroying the watcher first ends the counting before the totals are printed.
  counter_.reset();
  std::fprintf(stderr, "bench-count: turn-flushes %d\nbench-count: turn-paints %d\n", flushes_,
               paints_);
  std::fflush(stderr);
}

void BenchProbe::turn() {
  QWidget* notebook = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    notebook = window->findChild<QWidget*>(QStringLiteral("notebook"));
    if (notebook == nullptr) continue;
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
      if (edit->isVisible()) notes_ = edit;
    break;
  }
  // Without both widgets the run ends here, with first-paint as its only line.
  if (notebook == nullptr || notes_ == nullptr) return;
  // The baseline, the flag and the counter must be in place before the key is sent: sendEvent
  // delivers it at once, and a repaint may happen inside that call.
  before_ = notes_->toPlainText();
  turning_ = true;
  counter_ = std::make_unique<FlushWatcher>([this](QWidget*, const std::vector<QWidget*>& painted) {
    ++flushes_;
    paints_ += static_cast<int>(painted.size());
  });
  QTimer::singleShot(1000, this, &BenchProbe::reportCounts);
  report("turn-input");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::AltModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::AltModifier);
  QApplication::sendEvent(notebook, &press);
  QApplication::sendEvent(notebook, &release);
}

}  // namespace pm::qt
