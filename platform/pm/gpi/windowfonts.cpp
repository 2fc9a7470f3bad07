/*
 * Remembers a FATTRS per window in one locked table and resolves the font a window measures with.
 * An entry lasts until ForgetWindowFont, so a window that reused the handle before then would get
 * the old font.
 */
#include "platform/pm/gpi/windowfonts.h"

#include <map>
#include <mutex>

namespace pm {

namespace {

struct Fonts {
  std::mutex mutex;
  std::map<HWND, FATTRS> byWindow;
};

Fonts& Table() {
  static Fonts fonts;
  return fonts;
}

}  // namespace

void SetWindowFont(HWND hwnd, const FATTRS& font) {
  std::lock_guard lock(Table().mutex);
  Table().byWindow[hwnd] = font;
}

void ForgetWindowFont(HWND hwnd) {
  std::lock_guard lock(Table().mutex);
  Table().byWindow.erase(hwnd);
}

// Returns a copy, so WindowFontRequest can query the window manager with the table unlocked.
std::optional<FATTRS> WindowFont(HWND hwnd) {
  std::lock_guard lock(Table().mutex);
  auto it = Table().byWindow.find(hwnd);
  if (it == Table().byWindow.end()) return std::nullopt;
  return it->second;
}

FontRequest WindowFontRequest(HWND window) {
  if (window == NULLHANDLE || window == HWND_DESKTOP) return FontRequest{};
  if (auto attrs = WindowFont(window); attrs && attrs->szFacename[0] != '\0')
    return FontRequestFromAttrs(*attrs);
  char nameSize[FACESIZE + 16] = {};
  ULONG found = 0;
  ULONG n = WinQueryPresParam(window, PP_FONTNAMESIZE, 0, &found, sizeof nameSize - 1, nameSize, 0);
  // Without a font string the request stays empty, which means the driver's default face.
  if (n == 0) return FontRequest{};
  return FontRequestFromNameSize(std::string_view(nameSize, n));
}

}  // namespace pm
