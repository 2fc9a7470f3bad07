#pragma once
// F1 in an open menu asks for help on the highlighted item (the help tables name its panel):
// the core's request for that item of that menu. Items carry their core menu and id as the
// properties "pmMenu" and "pmItem".

#include <QObject>

namespace pm::qt {

class MenuHelpKey : public QObject {
  Q_OBJECT
 public:
  static MenuHelpKey& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pm::qt
