#include "platform/qt/comboboxmirror.h"

#include <QComboBox>

#include "platform/driver/driver.h"
#include "platform/qt/coreinput.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/keyforwarder.h"

namespace pm::qt {

ComboBoxMirror::ComboBoxMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), combo_(new QComboBox(parent)) {
  combo_->setFocusPolicy(Qt::ClickFocus);
  combo_->installEventFilter(&KeyForwarder::instance());
  QObject::connect(combo_, &QComboBox::activated, combo_, [this, hwnd](int index) {
    if (!applying_) input::ComboSelected(hwnd, index);
  });
}

QWidget* ComboBoxMirror::widget() const {
  return combo_;
}

void ComboBoxMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  // A drop-down list's rectangle includes its open list; the closed box is one line at its top.
  if (changes & (kChangeGeometry | kChangeVisibility)) {
    QRect rect = QtRectOf(hwnd());
    int line = combo_->sizeHint().height();
    combo_->setGeometry(rect.x(), rect.y(), rect.width(), std::min(rect.height(), line));
  }
  if (!(changes & (kChangeContents | kChangeText))) return;
  applying_ = true;
  QStringList items;
  LONG count = static_cast<LONG>(LONGFROMMR(WinSendMsg(hwnd(), LM_QUERYITEMCOUNT, MPVOID, MPVOID)));
  for (LONG i = 0; i < count; ++i) {
    char buffer[256] = {};
    LONG n = static_cast<LONG>(LONGFROMMR(
        WinSendMsg(hwnd(), LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof(buffer)),
                   MPFROMP(buffer))));
    items << Cp437::instance().toUnicode(
        std::string_view(buffer, n > 0 ? static_cast<std::size_t>(n) : 0));
  }
  QStringList shown;
  for (int i = 0; i < combo_->count(); ++i)
    shown << combo_->itemText(i);
  if (shown != items) {
    combo_->clear();
    combo_->addItems(items);
  }
  auto selected = static_cast<SHORT>(SHORT1FROMMR(
      WinSendMsg(hwnd(), LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID)));
  combo_->setCurrentIndex(selected >= 0 ? selected : -1);
  applying_ = false;
}

}  // namespace pm::qt
