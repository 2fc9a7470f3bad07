#include "platform/qt/noteseditor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/driver/actions.h"
#include "platform/driver/view.h"
#include "platform/pm/gpi/font.h"
#include "platform/qt/cp437.h"
#include "platform/qt/fontmapper.h"
#include "platform/qt/keyforwarder.h"
#include "platform/qt/pmcolors.h"

namespace pm::qt {

NotesEditor::NotesEditor(HWND mle, QWidget* parent) : QPlainTextEdit(parent), mle_(mle) {
  setUndoRedoEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setTabChangesFocus(false);
  setFocusPolicy(Qt::ClickFocus);
  installEventFilter(&KeyForwarder::instance());
  const Mle* core = view::MleOf(mle);
  ULONG style = core != nullptr ? core->style() : 0;
  setLineWrapMode((style & MLS_WORDWRAP) ? WidgetWidth : NoWrap);
  setVerticalScrollBarPolicy((style & MLS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy((style & MLS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
  setFrameShape((style & MLS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
}

void NotesEditor::showCore(bool drawing) {
  drawing_ = drawing;
  if (!drawing) {
    if (updatesEnabled()) setUpdatesEnabled(false);
    return;
  }
  const Mle* core = view::MleOf(mle_);
  if (core == nullptr) return;
  applying_ = true;
  QString text = Cp437::instance().toUnicode(core->text());
  if (toPlainText() != text) {
    int scroll = verticalScrollBar()->value();
    setPlainText(text);
    verticalScrollBar()->setValue(scroll);
  }
  const MleText& model = core->editor().text();
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(model.anchor()));
  cursor.setPosition(static_cast<int>(model.cursor()), QTextCursor::KeepAnchor);
  if (cursor.anchor() != textCursor().anchor() || cursor.position() != textCursor().position())
    setTextCursor(cursor);
  QPalette pal = palette();
  pal.setColor(QPalette::Text, ColorFromIndex(core->editor().textColor()).value_or(Qt::black));
  pal.setColor(QPalette::Base, ColorFromIndex(core->editor().backColor()).value_or(Qt::white));
  if (pal != palette()) setPalette(pal);
  if (core->hasFont()) {
    QFont font = FontMapper::instance().fontFor(FontRequestFromAttrs(core->font()));
    if (font != this->font()) setFont(font);
  }
  setReadOnly(core->readOnly());
  applying_ = false;
  if (!updatesEnabled()) setUpdatesEnabled(true);
  viewport()->update();
}

void NotesEditor::paintEvent(QPaintEvent* event) {
  if (drawing_) {
    QPlainTextEdit::paintEvent(event);
    return;
  }
  QPainter painter(viewport());
  painter.fillRect(event->rect(), palette().color(QPalette::Base));
}

void NotesEditor::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters are typed into the core, never into the document.
  if (!event->commitString().isEmpty()) {
    if (auto bytes = Cp437::instance().fromUnicode(event->commitString()))
      post::MleTyped(mle_, *bytes);
    else
      post::MleRefused(mle_);
  }
  event->accept();
}

void NotesEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    // The core pastes the primary selection at the character clicked.
    post::MleMiddleClick(mle_, cursorForPosition(event->position().toPoint()).position());
    event->accept();
    return;
  }
  QPlainTextEdit::mousePressEvent(event);
  reportSelection();
}

void NotesEditor::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) return;
  QPlainTextEdit::mouseReleaseEvent(event);
  reportSelection();
}

void NotesEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  reportSelection();
}

void NotesEditor::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (event->reason() == Qt::MouseFocusReason) post::Focus(mle_);
}

void NotesEditor::reportSelection() {
  if (applying_) return;
  QTextCursor c = textCursor();
  post::MleSelected(mle_, c.anchor(), c.position());
}

}  // namespace pm::qt
