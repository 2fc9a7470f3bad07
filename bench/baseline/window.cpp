#include "bench/baseline/window.h"

#include <QFileDialog>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "bench/baseline/menus.h"
#include "resources/ids.h"

namespace baseline {

Window::Window(const QString& deckPath)
    : letters_(new QTabBar), cards_(new QTabBar), notes_(new QPlainTextEdit) {
  AddProgramMenus(menuBar(), [this](unsigned id) {
    if (id == IDM_FILE_OPEN) openFromDialog();
  });
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QTabBar* bar : {letters_, cards_}) {
    bar->setExpanding(false);
    bar->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(bar);
  }
  layout->addWidget(notes_, 1);
  setCentralWidget(central);
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_PageDown), this, [this] { turn(1); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_PageUp), this, [this] { turn(-1); });
  open(deckPath);
}

void Window::open(const QString& path) {
  if (!deck_.read(path)) return;
  setWindowTitle(QStringLiteral("Baseline - ") + path);
  page_ = -1;
  while (letters_->count() > 0)
    letters_->removeTab(0);
  for (int page = 0; page < deck_.count(); ++page) {
    // No mnemonic: Alt+F and the like are the menu bar's, as in the program.
    QString letter = deck_.letter(page);
    if (letters_->count() == 0 || letters_->tabText(letters_->count() - 1) != letter)
      letters_->addTab(letter);
  }
  if (deck_.count() > 0) showPage(0);
}

void Window::openFromDialog() {
  // Opens in the current folder, as the program's does.
  QFileDialog dialog(this, QStringLiteral("Open"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() == QDialog::Accepted) open(dialog.selectedFiles().value(0));
}

void Window::turn(int step) {
  int page = std::clamp(page_ + step, 0, deck_.count() - 1);
  if (page != page_) showPage(page);
}

// The notes typed go back into their card, the tabs follow the page, and the focus goes to the
// card tabs, as the program's notebook takes it on a page turn.
void Window::showPage(int page) {
  if (page_ >= 0 && notes_->document()->isModified()) deck_.setNotes(page_, notes_->toPlainText());
  QChar letter = deck_.letter(page);
  letters_->setCurrentIndex(letters_->count() - 1);
  for (int i = 0; i < letters_->count(); ++i)
    if (letters_->tabText(i) == letter) letters_->setCurrentIndex(i);
  int first = page;
  while (first > 0 && deck_.letter(first - 1) == letter)
    --first;
  if (page_ < 0 || deck_.letter(page_) != letter) {
    while (cards_->count() > 0)
      cards_->removeTab(0);
    for (int p = first; p < deck_.count() && deck_.letter(p) == letter; ++p)
      cards_->addTab(deck_.tab(p));
  }
  cards_->setCurrentIndex(page - first);
  notes_->setPlainText(deck_.notes(page));
  page_ = page;
  cards_->setFocus();
}

}  // namespace baseline
