/*
 * Copies a core combination box's items and selection into a QComboBox and posts the user's choice
 * back as an index. The flag applying_ is raised while sync() changes the widget, so that such
 * changes are not sent to the core as choices.
 */
#include "platform/qt/comboboxmirror.h"

#include <QComboBox>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/keyforwarder.h"

namespace pm::qt {

ComboBoxMirror::ComboBoxMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), combo_(new QComboBox(parent)) {
  combo_->setFocusPolicy(Qt::ClickFocus);
  combo_->installEventFilter(&KeyForwarder::instance());
  QObject::connect(combo_, &QComboBox::activated, combo_, [this, hwnd](int index) {
    if (!applying_) post::ComboSelected(hwnd, index);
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
    // The lesser height wins: a 120-pixel rectangle with a 24-pixel hint gives a box of 24, and a
    // rectangle of 18 stays 18.
    combo_->setGeometry(rect.x(), rect.y(), rect.width(), std::min(rect.height(), line));
  }
  if (!(changes & (kChangeContents | kChangeText))) return;
  applying_ = true;
  QStringList items;
  const ComboBox* box = view::ComboBoxOf(hwnd());
  if (box != nullptr)
    for (const std::string& item : box->list().items())
      items << Cp437::instance().toUnicode(item);
  QStringList shown;
  for (int i = 0; i < combo_->count(); ++i)
    shown << combo_->itemText(i);
  // The list is rebuilt only when the texts or their order differ, so a change of selection alone
  // leaves the items in place.
  if (shown != items) {
    combo_->clear();
    combo_->addItems(items);
  }
  auto selected = box != nullptr ? box->list().selection() : std::nullopt;
  // An index of -1 shows no item as current, for a core list with no selection or no list at all.
  combo_->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
  applying_ = false;
}

}  // namespace pm::qt
