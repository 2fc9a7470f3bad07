/*
 * Builds a Qt font dialog for a core font dialog window and turns its signals into posts to the
 * core. A chosen font or a rejection sets answered_, which sync hands to SyncStandardDialog with
 * the change flags; asking for help leaves it untouched.
 */
#include "platform/qt/fontdialogmirror.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/driver/view.h"
#include "platform/pm/gpi/font.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/dialoghelpkey.h"
#include "platform/qt/fontattrs.h"
#include "platform/qt/fontmapper.h"
#include "platform/qt/mirrorhost.h"
#include "platform/qt/standarddialogsync.h"

namespace pm::qt {

FontDialogMirror::FontDialogMirror(HWND hwnd, MirrorHost& host) : WindowMirror(hwnd, host) {
  const FontDialog* request = view::FontDialogOf(hwnd);
  WindowMirror* owner = host.frameMirrorOf(view::OwnerOf(hwnd));
  dialog_ = new QFontDialog(owner != nullptr ? owner->widget() : host.mainWindow());
  dialog_->setObjectName(QStringLiteral("fontDialog"));
  dialog_->setOption(QFontDialog::DontUseNativeDialog, true);
  // Modal to the owner's window only: the help window stays free to come forward and be read.
  dialog_->setWindowModality(Qt::WindowModal);
  // Without a request the dialog still exists, so widget() and sync have something to work on, but
  // no signal is connected and nothing is posted.
  if (request == nullptr) return;
  dialog_->setWindowTitle(Cp437::instance().toUnicode(request->title()));
  dialog_->setCurrentFont(FontFromDialogRequest(*request));
  if (request->helpButton()) {
    if (auto* box = dialog_->findChild<QDialogButtonBox*>()) {
      box->addButton(QDialogButtonBox::Help);
      QObject::connect(box, &QDialogButtonBox::helpRequested, dialog_,
                       [hwnd] { post::FontDialogHelp(hwnd); });
    }
    qApp->installEventFilter(new DialogHelpKey([hwnd] { post::FontDialogHelp(hwnd); }, dialog_));
  }
  QObject::connect(dialog_, &QFontDialog::fontSelected, dialog_, [this, hwnd](const QFont& font) {
    // Set ahead of the post, so a sync that the answer brings about already finds it true.
    answered_ = true;
    FontChoice choice = ChoiceForFont(font);
    post::FontChosen(hwnd, choice);
  });
  // Qt emits rejected for Esc and the title bar's close as well as for the Cancel button.
  QObject::connect(dialog_, &QFontDialog::rejected, dialog_, [this, hwnd] {
    answered_ = true;
    post::FontDialogCancelled(hwnd);
  });
}

void FontDialogMirror::sync(unsigned changes) {
  SyncStandardDialog(dialog_, hwnd(), answered_, changes);
}

}  // namespace pm::qt
