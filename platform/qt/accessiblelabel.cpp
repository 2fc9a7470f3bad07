#include "platform/qt/accessiblelabel.h"

#include <QLabel>

#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/mirrorhost.h"

namespace pm::qt {

namespace {

bool TakesLabel(HWND control) {
  std::string cls = view::ClassNameOf(control);
  return cls == WC_ENTRYFIELD || cls == WC_COMBOBOX || cls == WC_MLE;
}

}  // namespace

void NameControlAfterLabel(HWND label, const MirrorHost& host) {
  HWND control = view::NextSiblingOf(label);
  if (control == NULLHANDLE || !TakesLabel(control)) return;
  QWidget* widget = host.widgetOf(control);
  if (widget == nullptr) return;
  std::string bytes = view::TextBytesOf(label);
  widget->setAccessibleName((view::StyleOf(label) & DT_MNEMONIC)
                                ? TextWithoutMnemonic(bytes)
                                : Cp437::instance().toUnicode(bytes));
  // The buddy makes the label-for relation, by which screen readers on Linux name a combination
  // box (whose name there is its value). Its text has no ampersand, so Qt adds no shortcut: the
  // core's dialog answers the mnemonic.
  if (auto* shown = qobject_cast<QLabel*>(host.widgetOf(label))) shown->setBuddy(widget);
}

}  // namespace pm::qt
