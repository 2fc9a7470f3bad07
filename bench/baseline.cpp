// The baseline of the start-up benchmark: a minimal Qt Widgets program of the same shape as
// Tessary's main window (a menu bar, a row of tabs and a notes editor), measured the same way.

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/qt/benchprobe.h"

namespace {

// The tab row turns to the next tab on Alt+Page Down, as the notebook does.
class Tabs : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_PageDown && (event->modifiers() & Qt::AltModifier))
      setCurrentIndex((currentIndex() + 1) % count());
    else
      QTabBar::keyPressEvent(event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pm::qt::BenchProbe::InstallIfRequested();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Baseline - Untitled"));
  for (const char* title : {"&File", "&Edit", "&Options", "&Help"})
    window.menuBar()->addMenu(title);
  auto* central = new QWidget(&window);
  auto* layout = new QVBoxLayout(central);
  auto* tabs = new Tabs(central);
  tabs->setObjectName(QStringLiteral("notebook"));
  const QStringList names{QStringLiteral("Adams"), QStringLiteral("Baker"), QStringLiteral("Cole")};
  for (const QString& name : names)
    tabs->addTab(name);
  auto* notes = new QPlainTextEdit(central);
  notes->setLineWrapMode(QPlainTextEdit::NoWrap);
  notes->setPlainText(names[0] + QStringLiteral("\n1 Main Street"));
  QObject::connect(tabs, &QTabBar::currentChanged, notes, [notes, names](int index) {
    notes->setPlainText(names[index] + QStringLiteral("\n1 Main Street"));
  });
  layout->addWidget(tabs);
  layout->addWidget(notes);
  window.setCentralWidget(central);
  window.resize(400, 300);
  window.show();
  tabs->setFocus();
  return app.exec();
}
