#include "platform/qt/coreview.h"

#include <vector>

#include "platform/qt/cp437.h"

namespace pm::qt {

namespace {

LONG ParentHeight(HWND parent) {
  if (parent == NULLHANDLE || parent == HWND_DESKTOP)
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  SWP swp{};
  WinQueryWindowPos(parent, &swp);
  return swp.cy;
}

}  // namespace

std::string ClassNameOf(HWND hwnd) {
  char buffer[64] = {};
  LONG n = WinQueryClassName(hwnd, sizeof(buffer), buffer);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

HWND ParentOf(HWND hwnd) {
  return WinQueryWindow(hwnd, QW_PARENT);
}
HWND OwnerOf(HWND hwnd) {
  return WinQueryWindow(hwnd, QW_OWNER);
}
ULONG StyleOf(HWND hwnd) {
  return WinQueryWindowULong(hwnd, QWL_STYLE);
}
USHORT IdOf(HWND hwnd) {
  return WinQueryWindowUShort(hwnd, QWS_ID);
}
bool IsFrame(HWND hwnd) {
  return ClassNameOf(hwnd) == WC_FRAME;
}

std::string TextBytesOf(HWND hwnd) {
  LONG length = WinQueryWindowTextLength(hwnd);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  LONG n = WinQueryWindowText(hwnd, static_cast<LONG>(buffer.size()), buffer.data());
  return std::string(buffer.data(), static_cast<std::size_t>(n > 0 ? n : 0));
}

QString TextOf(HWND hwnd) {
  return Cp437::instance().toUnicode(TextBytesOf(hwnd));
}

QRect QtRectOf(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  LONG top = ParentHeight(ParentOf(hwnd)) - swp.y - swp.cy;
  return QRect(static_cast<int>(swp.x), static_cast<int>(top), static_cast<int>(swp.cx),
               static_cast<int>(swp.cy));
}

SWP CoreRectFor(HWND hwnd, const QRect& rect) {
  SWP swp{};
  swp.hwnd = hwnd;
  swp.x = rect.x();
  swp.cx = rect.width();
  swp.cy = rect.height();
  swp.y = ParentHeight(ParentOf(hwnd)) - rect.y() - rect.height();
  return swp;
}

QString MnemonicText(std::string_view cp437Text) {
  QString shown;
  QString text = Cp437::instance().toUnicode(cp437Text);
  bool marked = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if (c == u'&') {
      shown += QStringLiteral("&&");
    } else if (c == u'~' && !marked && i + 1 < text.size()) {
      shown += u'&';
      marked = true;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace pm::qt
