/*
 * Sets a QLabel's alignment, wrapping and text format from the window's style once, at
 * construction; sync then carries over font, placement, text and foreground colour as their change
 * bits arrive.
 */
#include "platform/qt/staticmirror.h"

#include <QLabel>

#include "platform/driver/driver.h"
#include "platform/qt/accessiblelabel.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/pmcolors.h"

namespace pm::qt {

StaticMirror::StaticMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), label_(new QLabel(parent)) {
  ULONG style = view::StyleOf(hwnd);
  Qt::Alignment align = Qt::AlignTop;
  if (style & DT_CENTER)
    align = Qt::AlignHCenter | Qt::AlignTop;
  else if (style & DT_RIGHT)
    align = Qt::AlignRight | Qt::AlignTop;
  else
    align = Qt::AlignLeft | Qt::AlignTop;
  // Keeps the horizontal part and replaces the vertical one: DT_CENTER with DT_VCENTER ends as
  // AlignHCenter | AlignVCenter.
  if (style & DT_VCENTER) align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
  label_->setAlignment(align);
  label_->setWordWrap((style & DT_WORDBREAK) != 0);
  // Has to agree with sync, which passes markup only under DT_MNEMONIC; as plain text, a "<" in
  // the control's text stays a literal character.
  label_->setTextFormat((style & DT_MNEMONIC) ? Qt::RichText : Qt::PlainText);
}

QWidget* StaticMirror::widget() const {
  return label_;
}

void StaticMirror::sync(unsigned changes) {
  syncFont(changes);
  syncChildBasics(changes);
  if (changes & kChangeText) {
    std::string bytes = view::TextBytesOf(hwnd());
    label_->setText((view::StyleOf(hwnd()) & DT_MNEMONIC) ? MnemonicRichText(bytes)
                                                          : Cp437::instance().toUnicode(bytes));
    NameControlAfterLabel(hwnd(), host());
  }
  if (changes & kChangeColors) {
    if (auto color = PresParamColor(hwnd(), PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX)) {
      QPalette palette = label_->palette();
      palette.setColor(QPalette::WindowText, *color);
      label_->setPalette(palette);
    }
  }
}

}  // namespace pm::qt
