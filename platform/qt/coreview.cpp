/*
 * Converts between the core's view of a window and Qt's: code page 437 text becomes QString, and
 * rectangles are flipped between a lower-left and an upper-left origin. Both rectangle functions
 * rest on the parent's height, and the three mnemonic functions share one split of the text into
 * plain letters and a marked position.
 */
#include "platform/qt/coreview.h"

#include <utility>
#include <vector>

#include "platform/driver/view.h"
#include "platform/qt/cp437.h"

namespace pm::qt {

namespace {

// A window without a parent, or directly on the desktop, is measured against the screen height.
LONG ParentHeight(HWND parent) {
  if (parent == NULLHANDLE || parent == HWND_DESKTOP)
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  SWP swp{};
  WinQueryWindowPos(parent, &swp);
  return swp.cy;
}

}  // namespace

QString TextOf(HWND hwnd) {
  return Cp437::instance().toUnicode(view::TextBytesOf(hwnd));
}

QRect QtRectOf(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  // With a parent 400 high, a window at y 50 and 100 high has its top at 400 - 50 - 100 = 250.
  LONG top = ParentHeight(view::ParentOf(hwnd)) - swp.y - swp.cy;
  return QRect(static_cast<int>(swp.x), static_cast<int>(top), static_cast<int>(swp.cx),
               static_cast<int>(swp.cy));
}

SWP CoreRectFor(HWND hwnd, const QRect& rect) {
  SWP swp{};
  swp.hwnd = hwnd;
  swp.x = rect.x();
  swp.cx = rect.width();
  swp.cy = rect.height();
  // The same flip backwards: top 250 and height 100 in a parent of 400 give y 50 again.
  swp.y = ParentHeight(view::ParentOf(hwnd)) - rect.y() - rect.height();
  return swp;
}

namespace {

// The text without its mnemonic's tilde, and the position of the mnemonic letter (-1: none).
// The first tilde before a character marks it; any other tilde is text.
std::pair<QString, qsizetype> SplitMnemonic(std::string_view cp437Text) {
  QString text = Cp437::instance().toUnicode(cp437Text);
  // The bound leaves out the last character, so a closing tilde stays text. "Sa~ve" gives "Save"
  // and position 2.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'~') return {text.remove(i, 1), i};
  }
  return {text, -1};
}

}  // namespace

QString TextWithoutMnemonic(std::string_view cp437Text) {
  return SplitMnemonic(cp437Text).first;
}

QString MnemonicText(std::string_view cp437Text) {
  auto [text, at] = SplitMnemonic(cp437Text);
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == at) shown += u'&';
    // A real ampersand is doubled so that Qt shows it instead of taking it for a mark: "~Cut &
    // paste" becomes "&Cut && paste".
    shown += text[i] == u'&' ? QStringLiteral("&&") : QString(text[i]);
  }
  return shown;
}

QString MnemonicRichText(std::string_view cp437Text) {
  auto [text, at] = SplitMnemonic(cp437Text);
  if (at < 0) return text.toHtmlEscaped();
  // The pieces are escaped one by one, so the tags stay markup while the text's own angle brackets
  // don't: "Sa~ve" becomes "Sa<u>v</u>e".
  return text.left(at).toHtmlEscaped() + QStringLiteral("<u>") + text.mid(at, 1).toHtmlEscaped() +
         QStringLiteral("</u>") + text.mid(at + 1).toHtmlEscaped();
}

}  // namespace pm::qt
