#pragma once
// F1 in one of Qt's own dialogs (the file and font dialogs) presses its Help button, as F1 does
// everywhere else in the program.

#include <QObject>
#include <functional>

namespace pm::qt {

class DialogHelpKey : public QObject {
  Q_OBJECT
 public:
  DialogHelpKey(std::function<void()> help, QObject* parent)
      : QObject(parent), help_(std::move(help)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> help_;
};

}  // namespace pm::qt
