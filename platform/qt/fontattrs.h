#pragma once
// The font dialog's mapping between Qt fonts and the window system's font records: FATTRS with
// its face, selection flags and the outline use, and the point size as a FIXED value.

#include <QFont>

#include "platform/pm/stddlg/fontdialog.h"

namespace pm::qt {

FontChoice ChoiceForFont(const QFont& font);
QFont FontFromDialogRequest(const FontDialog& request);

}  // namespace pm::qt
