/*
 * Keeps one current menu: opening another schedules the old one for deletion, fills a fresh QMenu
 * from the core's menu, and reports a close without a choice back to the core.
 */
#include "platform/qt/popupmenuview.h"

#include <QTimer>

#include "platform/driver/actions.h"
#include "platform/driver/view.h"
#include "platform/qt/coreview.h"
#include "platform/qt/menubuilder.h"
#include "platform/qt/menuhelpkey.h"
#include "platform/qt/mirrorhost.h"

namespace pm::qt {

PopupMenuView::~PopupMenuView() {
  delete shown_;
}

void PopupMenuView::open(HWND menu) {
  PopupMenuInfo info = view::PopupMenuOf(menu);
  if (!info.open) return;
  if (shown_ != nullptr) {
    shown_->deleteLater();
    shown_ = nullptr;
  }
  QWidget* over = host_.widgetOf(info.parent);
  if (over == nullptr) over = host_.mainWindow();
  if (over == nullptr) return;
  shown_ = new QMenu(over);
  shown_->setObjectName(QStringLiteral("popupMenu"));
  shown_->installEventFilter(&MenuHelpKey::instance());
  new MenuBuilder(menu, shown_);
  // Shared by the callbacks, so the flag is still there if the delayed check runs after the menu
  // is deleted.
  auto chosen = std::make_shared<bool>(false);
  for (QAction* action : shown_->actions())
    connect(action, &QAction::triggered, shown_, [chosen] { *chosen = true; });
  // Qt hides the menu before it reports the choice; the dismissal waits for that report.
  connect(shown_, &QMenu::aboutToHide, this, [menu, chosen] {
    QTimer::singleShot(0, [menu, chosen] {
      if (!*chosen) post::MenuDismissed(menu);
    });
  });
  // The core counts y up from the bottom edge: over a widget 400 high, y 0 becomes 399 and y 399
  // becomes 0.
  QPoint at(static_cast<int>(info.x), over->height() - 1 - static_cast<int>(info.y));
  shown_->popup(over->mapToGlobal(at));
}

}  // namespace pm::qt
