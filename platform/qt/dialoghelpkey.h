#pragma once
// F1 in one of Qt's own dialogs (the file and font dialogs) presses its Help button, as F1 does
// everywhere else in the program. It watches the whole application, as the dialog's widgets are
// Qt's, and acts only while its dialog is the active window.

#include <QObject>
#include <QWidget>
#include <functional>

namespace pm::qt {

class DialogHelpKey : public QObject {
  Q_OBJECT
 public:
  DialogHelpKey(std::function<void()> help, QWidget* dialog)
      : QObject(dialog), help_(std::move(help)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> help_;
};

}  // namespace pm::qt
