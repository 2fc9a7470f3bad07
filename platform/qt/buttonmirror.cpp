/*
 * Builds a QCheckBox or a QPushButton from the core button's style and keeps it in step with the
 * core. A click travels one way, as a posted action carrying the window handle; the resulting
 * text, check state and default mark come back through sync(), which reads them from the core.
 */
#include "platform/qt/buttonmirror.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/keyforwarder.h"

namespace pm::qt {

namespace {

// The core toggles check boxes (or leaves them, for a plain BS_CHECKBOX): a click only reports
// itself, and the box shows the check state the core reports back.
class CoreCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Doing nothing here keeps Qt from flipping the box on a click, while clicked is still emitted;
  // sync() is what changes the mark.
  void nextCheckState() override {}
};

}  // namespace

ButtonMirror::ButtonMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host) {
  ULONG style = view::StyleOf(hwnd);
  // The low four bits of the style hold the kind of button; flags such as BS_DEFAULT lie above
  // them.
  ULONG kind = style & 0x000F;
  checkBox_ = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
  if (checkBox_) {
    button_ = new CoreCheckBox(parent);
  } else {
    auto* push = new QPushButton(parent);
    // Qt would otherwise let an auto-default button in a dialog become the default on getting the
    // focus; here BS_DEFAULT alone decides.
    push->setAutoDefault(false);
    push->setDefault((style & BS_DEFAULT) != 0);
    button_ = push;
  }
  button_->setFocusPolicy((style & BS_NOPOINTERFOCUS) ? Qt::NoFocus : Qt::ClickFocus);
  button_->installEventFilter(&KeyForwarder::instance());
  QObject::connect(button_, &QAbstractButton::clicked, button_,
                   [hwnd] { post::ButtonPressed(hwnd); });
}

QWidget* ButtonMirror::widget() const {
  return button_;
}

void ButtonMirror::sync(unsigned changes) {
  syncFont(changes);
  syncChildBasics(changes);
  if (changes & kChangeText) button_->setText(MnemonicText(view::TextBytesOf(hwnd())));
  if (checkBox_ && (changes & (kChangeContents | kChangeText))) {
    const Button* button = view::ButtonOf(hwnd());
    // Any nonzero state shows as checked, and a missing core button as unchecked.
    bool checked = button != nullptr && button->checkState() != 0;
    static_cast<QCheckBox*>(button_)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  if (!checkBox_ && (changes & kChangeStyle))
    static_cast<QPushButton*>(button_)->setDefault((view::StyleOf(hwnd()) & BS_DEFAULT) != 0);
}

}  // namespace pm::qt
