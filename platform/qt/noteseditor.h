#pragma once
// The widget of an MLE window. It shows the core's text, selection, colours and font and never
// edits anything itself: keys and typed text go to the core (which keeps the text limit, the
// code page, the read-only state and the one-level undo) and come back as the core's text; a
// composed text the code page cannot hold goes to the core as refused, which sounds the alarm. Qt's
// own undo, context menu, drops and middle-button paste are off, since they would bypass the core:
// a middle click goes to the core, which pastes the primary selection.
//
// While the MLE's refresh or its window update is off the widget's document is left alone and
// it paints no text: Qt keeps its last pixels where it can, and any paint Qt still asks for
// draws the background only. So neither the previous card's notes nor a text the core is
// exchanging (one card's notes for another's) are ever drawn on the new card's page; the widget
// shows the core's state once drawing is on again.
//
// A change of the core's text reaches the document as the core's edits (its MleEditLog) in one
// edit block, the way typing into a bare QPlainTextEdit changes it, so Qt lays out and repaints
// only what changed and keeps the scroll bars as they are unless their range changes. Only when
// the core made more edits than it keeps since the text the document shows (a long freeze) is
// the whole text replaced, as one edit too.

#include <QPlainTextEdit>
#include <cstdint>

#include "platform/pm/mle/text.h"
#include "platform/pm/pmwin.h"

namespace pm::qt {

class NotesEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  NotesEditor(HWND mle, QWidget* parent);

  // Shows the core's state; with drawing false it only freezes the widget.
  void showCore(bool drawing);
  // False while frozen: a paint then draws no text.
  bool drawsText() const { return drawing_; }

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Each returns whether it changed the document or its cursor.
  bool showText(const MleText& model);
  bool showSelection(const MleText& model);
  void reportSelection();

  HWND mle_;
  bool applying_ = false;
  bool drawing_ = true;
  std::uint64_t shownRevision_ = 0;  // the core text's revision the document holds
};

}  // namespace pm::qt
