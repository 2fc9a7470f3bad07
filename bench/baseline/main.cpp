// The benchmark's baseline: a plain Qt Widgets program of Tessary's shape, started the same way.
// Usage: tessary_baseline [--size WIDTHxHEIGHT] CARD-FILE

#include <QApplication>

#include "bench/baseline/window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  QSize size(400, 300);
  QString deck;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QStringLiteral("--size") && i + 1 < arguments.size()) {
      QStringList parts = arguments[++i].split(QLatin1Char('x'));
      if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    } else {
      deck = arguments[i];
    }
  }
  baseline::Window window(deck);
  window.resize(size);
  window.show();
  return QApplication::exec();
}
