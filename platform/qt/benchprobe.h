#pragma once
// Measuring points for the start-up and page-turn benchmark (bench/), shared by the program and
// the minimal Qt Widgets baseline so that both are measured alike. Inactive unless the
// environment sets TESSARY_BENCH_PROBE; then it writes lines "bench: NAME NANOSECONDS" (the
// monotonic clock, comparable across processes) to standard error:
//   first-paint   the first paint of a top-level window;
//   turn-input    1.5 s later: Alt+Page Down given to the widget named "notebook" (in the
//                 visible window that has one);
//   turn-painted  the first paint after it of the notes widget (that window's visible
//                 QPlainTextEdit) showing a text other than before the turn.
// and, one second after turn-input, lines "bench-count: NAME N" with what the turn drew:
//   turn-flushes  repaints of a top-level window that reached the screen (FlushWatcher);
//   turn-paints   widget paints in those repaints.

#include <QObject>
#include <QString>
#include <memory>

#include "platform/qt/flushwatcher.h"

class QPlainTextEdit;

namespace pm::qt {

class BenchProbe : public QObject {
  Q_OBJECT
 public:
  // Installs the probe on the application when the environment asks for it.
  static void InstallIfRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit BenchProbe(QObject* parent);
  void turn();
  void reportCounts();
  static void report(const char* name);

  bool painted_ = false;
  bool turning_ = false;
  QPlainTextEdit* notes_ = nullptr;  // in the main window, which outlives the measurement
  QString before_;
  std::unique_ptr<FlushWatcher> counter_;
  int flushes_ = 0;
  int paints_ = 0;
};

}  // namespace pm::qt
