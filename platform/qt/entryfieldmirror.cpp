#include "platform/qt/entryfieldmirror.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/keyforwarder.h"

namespace pm::qt {

namespace {

// Clicks place the core's focus and selection, and a middle click is the core's paste of the
// primary selection; the line edit's own editing never runs (keys are taken by the key
// forwarder, and drops and the context menu are off).
class CoreLineEdit : public QLineEdit {
 public:
  CoreLineEdit(HWND hwnd, QWidget* parent) : QLineEdit(parent), hwnd_(hwnd) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setFocusPolicy(Qt::ClickFocus);
    installEventFilter(&KeyForwarder::instance());
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) post::Focus(hwnd_);
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    // Composed characters are typed into the core's field, never into the line edit.
    if (!event->commitString().isEmpty()) {
      bool dropped = false;
      std::string bytes = Cp437::instance().fromUnicodeKeeping(event->commitString(), dropped);
      if (!bytes.empty()) post::Typed(std::move(bytes));
      if (dropped) post::Refused();
    }
    event->accept();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) {
      post::EntryFieldMiddleClick(hwnd_, cursorPositionAt(event->position().toPoint()));
      event->accept();
      return;
    }
    QLineEdit::mousePressEvent(event);
    reportSelection();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(event);
    reportSelection();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    reportSelection();
  }

 private:
  void reportSelection() {
    const int start = selectionStart();
    if (start < 0) {
      post::EntryFieldSelected(hwnd_, cursorPosition(), cursorPosition());
      return;
    }
    const int end = start + static_cast<int>(selectedText().size());
    // The anchor is the end the cursor is not at.
    post::EntryFieldSelected(hwnd_, cursorPosition() == start ? end : start, cursorPosition());
  }

  HWND hwnd_;
};

}  // namespace

EntryFieldMirror::EntryFieldMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), edit_(new CoreLineEdit(hwnd, parent)) {
  ULONG style = view::StyleOf(hwnd);
  edit_->setFrame((style & ES_MARGIN) != 0);
  edit_->setReadOnly((style & ES_READONLY) != 0);
  if (style & ES_CENTER) edit_->setAlignment(Qt::AlignHCenter);
  if (style & ES_RIGHT) edit_->setAlignment(Qt::AlignRight);
}

QWidget* EntryFieldMirror::widget() const {
  return edit_;
}

QRect EntryFieldMirror::shownRect(const QRect& windowRect) const {
  if (!(view::StyleOf(hwnd()) & ES_MARGIN)) return windowRect;
  // The margin lies around the field's rectangle, as the window system draws it, so the text has
  // the whole rectangle (a template's field is one line high) and capitals with accents show.
  const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
  const int extra = std::max(0, edit_->sizeHint().height() - windowRect.height());
  return windowRect.adjusted(-frame, -(extra / 2), frame, extra - extra / 2);
}

void EntryFieldMirror::sync(unsigned changes) {
  syncFont(changes);
  syncChildBasics(changes);
  if (!(changes & (kChangeText | kChangeContents))) return;
  QString text = TextOf(hwnd());
  if (edit_->text() != text) edit_->setText(text);
  const EntryField* field = view::EntryFieldOf(hwnd());
  if (field == nullptr) return;
  int from = static_cast<int>(field->edit().selectionStart());
  int to = static_cast<int>(field->edit().selectionEnd());
  if (from == to) {
    edit_->setCursorPosition(from);
  } else {
    edit_->setSelection(from, to - from);
  }
}

}  // namespace pm::qt
