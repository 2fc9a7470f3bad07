/*
 * Builds a modal Qt dialog once, from the core box's data, and from then on only shows or hides
 * it. The constructor lays out icon, text and buttons; sync() follows the core window's WS_VISIBLE
 * style. Clicks and the title bar's close are passed to the core and never end the dialog here, so
 * it stays up until the core hides or destroys its window.
 */
#include "platform/qt/messageboxmirror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/driver/view.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/keyforwarder.h"
#include "platform/qt/mirrorhost.h"

namespace pm::qt {

namespace {

class BoxDialog : public QDialog {
 public:
  BoxDialog(HWND hwnd, QWidget* parent) : QDialog(parent), hwnd_(hwnd) {}

 protected:
  // Ignoring the event keeps Qt from hiding the dialog while the core's box is still open.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    post::Close(hwnd_);
  }
  void reject() override {}  // Esc reaches the core's box as a key

 private:
  HWND hwnd_;
};

QStyle::StandardPixmap PixmapFor(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kQuestion:
      return QStyle::SP_MessageBoxQuestion;
    case MessageBoxIcon::kWarning:
      return QStyle::SP_MessageBoxWarning;
    case MessageBoxIcon::kInformation:
      return QStyle::SP_MessageBoxInformation;
    default:
      return QStyle::SP_MessageBoxCritical;
  }
}

}  // namespace

MessageBoxMirror::MessageBoxMirror(HWND hwnd, MirrorHost& host) : WindowMirror(hwnd, host) {
  const MessageBox* box = view::MessageBoxOf(hwnd);
  // An owner without a mirrored frame, such as the desktop, gives the main window as parent.
  QWidget* parent = host.frameMirrorOf(view::OwnerOf(hwnd)) != nullptr
                        ? host.frameMirrorOf(view::OwnerOf(hwnd))->widget()
                        : host.mainWindow();
  dialog_ = new BoxDialog(hwnd, parent);
  dialog_->setObjectName(QStringLiteral("messageBox"));
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->installEventFilter(&KeyForwarder::instance());
  // The dialog already exists here, so widget() and sync() work even without box data; it is just
  // empty.
  if (box == nullptr) return;
  dialog_->setWindowTitle(Cp437::instance().toUnicode(box->caption()));
  auto* layout = new QVBoxLayout(dialog_);
  auto* row = new QHBoxLayout;
  const MessageBoxLayout& form = box->layout();
  if (form.icon != MessageBoxIcon::kNone) {
    auto* icon = new QLabel(dialog_);
    icon->setPixmap(QApplication::style()->standardIcon(PixmapFor(form.icon)).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
  }
  auto* text = new QLabel(Cp437::instance().toUnicode(box->text()), dialog_);
  text->setObjectName(QStringLiteral("messageText"));
  text->setWordWrap(true);
  text->setMinimumWidth(260);
  row->addWidget(text, 1);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Help goes last in a copy, so defaultButton still indexes the same button: with two buttons and
  // default 1, Help becomes index 2.
  std::vector<MessageBoxButton> all = form.buttons;
  if (form.helpButton) all.push_back({MBID_HELP, "Help"});
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto* button = new QPushButton(MnemonicText(all[i].text), dialog_);
    // Buttons take no focus, so keys go to the dialog, where the KeyForwarder filter sees them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefault(i == form.defaultButton);
    button->setProperty("mbid", static_cast<uint>(all[i].id));
    // Captured by value because the button list dies with the constructor.
    ULONG id = all[i].id;
    QObject::connect(button, &QPushButton::clicked, dialog_,
                     [hwnd, id] { post::MessageBoxButton(hwnd, id); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  dialog_->setFixedSize(dialog_->sizeHint());
}

void MessageBoxMirror::sync(unsigned changes) {
  if (!(changes & kChangeVisibility)) return;
  bool visible = (view::StyleOf(hwnd()) & WS_VISIBLE) != 0;
  // Comparing with the present state avoids raising and activating a dialog that is already up.
  if (visible && !dialog_->isVisible()) {
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
  } else if (!visible && dialog_->isVisible()) {
    dialog_->hide();
  }
}

}  // namespace pm::qt
