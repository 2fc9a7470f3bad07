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

namespace {

// The document's text for code page 437 bytes, one character for each byte. Qt takes a carriage
// return for a line break and joins it with a line feed after it, which would put every later
// position out of step with the core's; a paragraph separator is a line break of its own.
QString DocumentText(std::string_view bytes) {
  QString text = Cp437::instance().toUnicode(bytes);
  text.replace(u'\r', QChar::ParagraphSeparator);
  return text;
}

}  // namespace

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
  // An opaque scroll bar repaints alone when its range changes, not the notebook beneath it.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    bar->setAutoFillBackground(true);
}

void NotesEditor::showCore(bool drawing) {
  const bool thawing = drawing && !drawing_;
  drawing_ = drawing;
  if (!drawing) {
    if (updatesEnabled()) setUpdatesEnabled(false);
    return;
  }
  const Mle* core = view::MleOf(mle_);
  if (core == nullptr) return;
  applying_ = true;
  const MleText& model = core->editor().text();
  const bool edited = showText(model);
  // Typing keeps the cursor in view, as it does in a bare QPlainTextEdit.
  if (showSelection(model) || edited) ensureCursorVisible();
  QPalette pal = palette();
  pal.setColor(QPalette::Text, ColorFromIndex(core->editor().textColor()).value_or(Qt::black));
  pal.setColor(QPalette::Base, ColorFromIndex(core->editor().backColor()).value_or(Qt::white));
  if (pal != palette()) setPalette(pal);
  if (core->hasFont()) {
    QFont font = FontMapper::instance().fontFor(FontRequestFromAttrs(core->font()));
    if (font != this->font()) setFont(font);
  }
  if (isReadOnly() != core->readOnly()) {
    setReadOnly(core->readOnly());
    viewport()->update();  // the cursor shows only where the text can be edited
  }
  applying_ = false;
  if (!updatesEnabled()) setUpdatesEnabled(true);
  // While frozen the viewport painted the background only; Qt repaints what an edit touches.
  if (thawing) viewport()->update();
}

bool NotesEditor::showText(const MleText& model) {
  const MleEditLog& log = model.edits();
  if (log.revision() == shownRevision_) return false;
  QTextCursor cursor(document());
  auto replace = [&cursor](int from, int to, std::string_view bytes) {
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(DocumentText(bytes));
  };
  cursor.beginEditBlock();
  if (log.keepsSince(shownRevision_)) {
    for (std::uint64_t r = shownRevision_ + 1; r <= log.revision(); ++r) {
      const MleEdit& edit = *log.edit(r);
      replace(static_cast<int>(edit.at), static_cast<int>(edit.at + edit.removed), edit.inserted);
    }
  } else {
    replace(0, document()->characterCount() - 1, model.text());
  }
  cursor.endEditBlock();
  shownRevision_ = log.revision();
  return true;
}

bool NotesEditor::showSelection(const MleText& model) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(model.anchor()));
  cursor.setPosition(static_cast<int>(model.cursor()), QTextCursor::KeepAnchor);
  if (cursor.anchor() == textCursor().anchor() && cursor.position() == textCursor().position())
    return false;
  setTextCursor(cursor);
  return true;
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
