#pragma once
// The widget of an MLE window. It shows the core's text, selection, colours and font and never
// edits anything itself: keys and typed text go to the core (which keeps the text limit, the
// code page and the one-level undo) and come back as the core's text. Qt's own undo, context
// menu, drops and middle-button paste are off, since they would bypass the core.
//
// While the MLE's refresh or its window update is off the widget paints nothing new and its
// document is left alone, so a text the core exchanges meanwhile (one card's notes for
// another's) never reaches the screen half done; it shows the core's state once drawing is on.

#include <QPlainTextEdit>

#include "platform/pm/pmwin.h"

namespace pm::qt {

class NotesEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  NotesEditor(HWND mle, QWidget* parent);

  // Shows the core's state; with drawing false it only freezes the widget.
  void showCore(bool drawing);

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void reportSelection();

  HWND mle_;
  bool applying_ = false;
};

}  // namespace pm::qt
