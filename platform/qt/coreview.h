#pragma once
// A core window's text and rectangle in Qt's terms, read through platform/driver/view.h. UI thread
// only, between window procedures.

#include <QRect>
#include <QString>
#include <string>

#include "platform/driver/view.h"
#include "platform/pm/pmwin.h"

namespace pm::qt {

// The window text as shown.
QString TextOf(HWND hwnd);
// The window's rectangle in Qt's terms: relative to its parent's top-left corner (the screen's
// for a window of the desktop), from the core's lower-left origin.
QRect QtRectOf(HWND hwnd);
// The core's rectangle (lower-left origin, parent's coordinates) for a Qt rectangle.
SWP CoreRectFor(HWND hwnd, const QRect& rect);
// The text as shown, without the tilde that marks its mnemonic (for assistive technology).
QString TextWithoutMnemonic(std::string_view cp437Text);
// A tilde marks the mnemonic in the core's texts; Qt marks it with an ampersand.
QString MnemonicText(std::string_view cp437Text);
// The same text as rich text with the mnemonic letter underlined, for a label: a QLabel shows an
// ampersand mnemonic only for a buddy, and the core's dialog, not Qt, answers the letter.
QString MnemonicRichText(std::string_view cp437Text);

}  // namespace pm::qt
