/*
 * Builds a QFileDialog from the core's request and sends the user's answer back as posted actions.
 * The constructor does nearly all of it: parent and modality, texts, starting folder and name,
 * type filter, help and signal connections. After that the signals post the outcome, and sync
 * hands later changes to the routine for standard dialogs, along with whether an answer was given.
 */
#include "platform/qt/filedialogmirror.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/driver/view.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/dialoghelpkey.h"
#include "platform/qt/filetypeproxy.h"
#include "platform/qt/mirrorhost.h"
#include "platform/qt/standarddialogsync.h"

namespace pm::qt {

namespace {

QString Shown(const std::string& cp437) {
  return Cp437::instance().toUnicode(cp437);
}

}  // namespace

FileDialogMirror::FileDialogMirror(HWND hwnd, MirrorHost& host) : WindowMirror(hwnd, host) {
  const FileDialog* request = view::FileDialogOf(hwnd);
  WindowMirror* owner = host.frameMirrorOf(view::OwnerOf(hwnd));
  dialog_ = new QFileDialog(owner != nullptr ? owner->widget() : host.mainWindow());
  dialog_->setObjectName(QStringLiteral("fileDialog"));
  dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
  // The program asks its own overwrite question.
  dialog_->setOption(QFileDialog::DontConfirmOverwrite, true);
  // Modal to the owner's window only: the help window stays free to come forward and be read.
  dialog_->setWindowModality(Qt::WindowModal);
  // With no request the dialog still exists for widget() to return, but nothing more is set up.
  if (request == nullptr) return;
  dialog_->setAcceptMode(request->saveAs() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog_->setFileMode(request->saveAs() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A title has no mnemonic, so ~Open becomes Open here, while the button below gets &Open.
  dialog_->setWindowTitle(MnemonicText(request->title()).remove(u'&'));
  dialog_->setLabelText(QFileDialog::Accept, MnemonicText(request->okButton()));
  // File names are the file system's bytes, shown in the locale's encoding.
  QString initial = QFile::decodeName(QByteArray::fromStdString(request->initialFile()));
  QFileInfo info(initial);
  // A bare name such as a.txt leaves the dialog's folder alone; docs/a.txt sets it to docs, made
  // absolute.
  if (info.isAbsolute() || initial.contains(u'/')) dialog_->setDirectory(info.absolutePath());
  QString name = info.fileName();
  // A pattern such as *.txt is no file to select, though any folder before it has been used above.
  if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?')) dialog_->selectFile(name);

  QStringList filters;
  if (!request->typeFilter().empty()) {
    // Every name passes Qt's own pattern; the proxy keeps the files of the type. The pattern is
    // not shown, so the entry reads as the type.
    QString type = Shown(request->typeFilter()) + QStringLiteral(" (*)");
    dialog_->setOption(QFileDialog::HideNameFilterDetails, true);
    // The type goes first because Qt starts on the first filter, and the proxy starts active to
    // match.
    filters << type << QStringLiteral("All files (*)");
    auto* proxy = new FileTypeProxy(request->typeFilter(), dialog_);
    dialog_->setProxyModel(proxy);
    QObject::connect(dialog_, &QFileDialog::filterSelected, proxy,
                     [proxy, type](const QString& chosen) { proxy->setActive(chosen == type); });
  } else {
    filters << QStringLiteral("All files (*)");
  }
  dialog_->setNameFilters(filters);

  if (request->helpButton()) {
    if (auto* box = dialog_->findChild<QDialogButtonBox*>()) {
      QPushButton* help = box->addButton(QDialogButtonBox::Help);
      help->setText(QStringLiteral("Help"));
      QObject::connect(box, &QDialogButtonBox::helpRequested, dialog_,
                       [hwnd] { post::FileDialogHelp(hwnd); });
    }
    // F1 works even when no button box was found above. The filter is the dialog's child and is
    // destroyed with it.
    qApp->installEventFilter(new DialogHelpKey([hwnd] { post::FileDialogHelp(hwnd); }, dialog_));
  }
  // The name goes back in the file system's bytes, the reverse of the decoding above, not in code
  // page 437.
  QObject::connect(dialog_, &QFileDialog::fileSelected, dialog_, [this, hwnd](const QString& file) {
    answered_ = true;
    std::string bytes = QFile::encodeName(file).toStdString();
    post::FileChosen(hwnd, bytes);
  });
  QObject::connect(dialog_, &QFileDialog::rejected, dialog_, [this, hwnd] {
    answered_ = true;
    post::FileDialogCancelled(hwnd);
  });
}

void FileDialogMirror::sync(unsigned changes) {
  SyncStandardDialog(dialog_, hwnd(), answered_, changes);
}

}  // namespace pm::qt
