/*
 * Presents the notebook widget as an accessible tree in which fixed parts come first and the
 * ordinary child widgets follow. The parts are registered with Qt once, in the constructor, and
 * kept by id; tab objects are added to a map on first request. NotifyNotebookChanged() leads into
 * update(), which prunes that map against the current layout and then sends events. The focus
 * event is put off to the event loop, after Qt's own.
 */
#include "platform/qt/notebookaccessible.h"

#include <algorithm>
#include <memory>

#include <QTimer>

#include "platform/driver/driver.h"
#include "platform/qt/notebooktabaccessible.h"
#include "platform/qt/pagebuttonaccessible.h"

namespace pm::qt {

namespace {

// Must equal the size of parts_, and every index below it is a fixed part; the child numbering
// rests on this.
constexpr int kPartCount = 8;

// Hands a part to Qt's registry, which owns it from then on.
template <class Part>
QAccessible::Id Register(std::unique_ptr<Part> part) {
  return QAccessible::registerAccessibleInterface(part.release());
}

// The event is sent synchronously, so an object on the stack will do.
void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  if (iface == nullptr) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

NotebookAccessible::NotebookAccessible(NotebookView* view)
    : QAccessibleWidget(view, QAccessible::Pane) {
  using enum NotebookButton;
  // The order is relied on elsewhere: tabList() takes entry 0 for the letter row and entry 1 for
  // the card row, and child() gives the parts out in this sequence.
  parts_ = {Register(std::make_unique<NotebookTabListAccessible>(view, true)),
            Register(std::make_unique<NotebookTabListAccessible>(view, false)),
            Register(std::make_unique<PageButtonAccessible>(view, kPreviousPage)),
            Register(std::make_unique<PageButtonAccessible>(view, kNextPage)),
            Register(std::make_unique<PageButtonAccessible>(view, kLettersBack)),
            Register(std::make_unique<PageButtonAccessible>(view, kLettersOn)),
            Register(std::make_unique<PageButtonAccessible>(view, kCardsBack)),
            Register(std::make_unique<PageButtonAccessible>(view, kCardsOn))};
}

NotebookAccessible::~NotebookAccessible() {
  // The registry owns the interfaces but does not tie them to this object, as they have no
  // QObject, so each has to be deleted by its id.
  for (auto [pageId, id] : tabs_)
    QAccessible::deleteAccessibleInterface(id);
  for (QAccessible::Id id : parts_)
    QAccessible::deleteAccessibleInterface(id);
}

NotebookView* NotebookAccessible::view() const {
  return static_cast<NotebookView*>(widget());
}

int NotebookAccessible::childCount() const {
  return kPartCount + QAccessibleWidget::childCount();
}

QAccessibleInterface* NotebookAccessible::child(int index) const {
  if (index < 0) return nullptr;
  if (index < kPartCount) return QAccessible::accessibleInterface(parts_[index]);
  // Widget children are numbered after the parts: with 8 parts, index 9 is the widget's own child
  // 1. indexOfChild() does the reverse.
  return QAccessibleWidget::child(index - kPartCount);
}

int NotebookAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < kPartCount; ++i)
    if (QAccessible::accessibleInterface(parts_[i]) == child) return i;
  int index = QAccessibleWidget::indexOfChild(child);
  return index < 0 ? -1 : kPartCount + index;
}

QAccessibleInterface* NotebookAccessible::childAt(int x, int y) const {
  for (int i = 0; i < kPartCount; ++i) {
    QAccessibleInterface* part = child(i);
    if (!part->rect().contains(x, y)) continue;
    // Goes one level down, so a point on a tab gives the tab, and a point on a row between tabs
    // gives the row.
    QAccessibleInterface* inner = part->childAt(x, y);
    return inner != nullptr ? inner : part;
  }
  return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface* NotebookAccessible::focusChild() const {
  const Notebook* book = view::NotebookOf(view()->notebook());
  // Only the notebook's own focus counts here; a page identifier of 0 means there is no top page.
  if (!view()->hasFocus() || book == nullptr || book->topPage() == 0) return nullptr;
  return tab(book->topPage());
}

QAccessibleInterface* NotebookAccessible::tabList(bool major) const {
  return QAccessible::accessibleInterface(parts_[major ? 0 : 1]);
}

// Const callers such as focusChild() may add to the map, which is why tabs_ is mutable. The same
// page gets the same object until update() removes it.
QAccessibleInterface* NotebookAccessible::tab(ULONG pageId) const {
  auto it = tabs_.find(pageId);
  if (it == tabs_.end())
    it = tabs_.emplace(pageId, Register(std::make_unique<NotebookTabAccessible>(view(), pageId)))
             .first;
  return QAccessible::accessibleInterface(it->second);
}

void NotebookAccessible::update(unsigned changes) {
  NotebookTabs layout = view()->tabs();
  auto shown = [&](ULONG pageId) {
    return std::any_of(layout.tabs.begin(), layout.tabs.end(),
                       [&](const NotebookTab& t) { return t.pageId == pageId; });
  };
  // Tabs scrolled out of their row are still in the layout, so they keep their objects; only pages
  // missing from both rows lose theirs. erase() returns the next entry, which keeps the loop
  // valid.
  for (auto it = tabs_.begin(); it != tabs_.end();) {
    if (shown(it->first)) {
      ++it;
    } else {
      QAccessible::deleteAccessibleInterface(it->second);
      it = tabs_.erase(it);
    }
  }
  if (changes & kChangeContents) {
    // Asking for the current tabs makes their objects if needed, so the loop below reports them
    // even if nothing had asked for them before.
    for (const NotebookTab& t : layout.tabs)
      if (t.current) tab(t.pageId);
    // Each tab tells its own selected state, so the tab left is unselected as the new one is
    // selected.
    for (auto [pageId, id] : tabs_) {
      Send(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
      Send(QAccessible::accessibleInterface(id), QAccessible::Selection);
    }
  }
  // After Qt has told of the widget's focus, which it moves only once the driver has applied
  // every change, the focus is on the tab on top.
  if (changes & (kChangeContents | kChangeFocus))
    QTimer::singleShot(0, view(), [v = view()] {
      // The state is read again when the timer fires, since focus and top page may have changed by
      // then. The view is the timer's context, so nothing runs once it is destroyed, and the
      // accessible object is looked up anew instead of being captured.
      const Notebook* book = view::NotebookOf(v->notebook());
      if (!v->hasFocus() || book == nullptr || book->topPage() == 0) return;
      if (auto* self = dynamic_cast<NotebookAccessible*>(QAccessible::queryAccessibleInterface(v)))
        Send(self->tab(book->topPage()), QAccessible::Focus);
    });
}

void NotifyNotebookChanged(NotebookView* view, unsigned changes) {
  // With no assistive technology active this returns before the query, which could otherwise
  // create the accessible object.
  if (!QAccessible::isActive()) return;
  if (auto* book = dynamic_cast<NotebookAccessible*>(QAccessible::queryAccessibleInterface(view)))
    book->update(changes);
}

}  // namespace pm::qt
