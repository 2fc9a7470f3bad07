/*
 * Holds the logical fonts of presentation spaces whose handles come from AllocatePs and end with
 * FreePs. The font calls check a handle with WindowOfPs, then look in fonts_ under the mutex. A
 * space gets its entry when a logical font is first created; without one, or with LCID_DEFAULT
 * selected, text is measured with the window's font.
 */
#include "platform/pm/gpi/psfonts.h"

#include "platform/pm/gpi/presentationspace.h"
#include "platform/pm/gpi/windowfonts.h"

namespace pm {

PresentationSpaces& PresentationSpaces::instance() {
  static PresentationSpaces* spaces = new PresentationSpaces;  // exit routines may still measure
  return *spaces;
}

HPS PresentationSpaces::create(HWND window) {
  return AllocatePs(window);
}

bool PresentationSpaces::release(HPS hps) {
  {
    // The fonts go before the handle is freed, so that a space later given the same number cannot
    // inherit them.
    std::lock_guard lock(mutex_);
    fonts_.erase(hps);
  }
  return FreePs(hps);
}

LONG PresentationSpaces::createLogFont(HPS hps, LONG lcid, const FATTRS& attrs) {
  if (WindowOfPs(hps) == NULLHANDLE || lcid < 1 || lcid > 254) return GPI_ERROR;
  std::lock_guard lock(mutex_);
  if (!fonts_[hps].logical.emplace(lcid, attrs).second) return GPI_ERROR;
  return attrs.szFacename[0] != '\0' ? FONT_MATCH : FONT_DEFAULT;
}

bool PresentationSpaces::setCharSet(HPS hps, LONG lcid) {
  if (WindowOfPs(hps) == NULLHANDLE) return false;
  std::lock_guard lock(mutex_);
  if (lcid == LCID_DEFAULT) {
    // A space without an entry already uses the window's font, so this succeeds without creating
    // one.
    if (auto it = fonts_.find(hps); it != fonts_.end()) it->second.selected = LCID_DEFAULT;
    return true;
  }
  auto it = fonts_.find(hps);
  if (it == fonts_.end() || it->second.logical.count(lcid) == 0) return false;
  it->second.selected = lcid;
  return true;
}

bool PresentationSpaces::deleteSetId(HPS hps, LONG lcid) {
  if (WindowOfPs(hps) == NULLHANDLE) return false;
  std::lock_guard lock(mutex_);
  auto it = fonts_.find(hps);
  if (it == fonts_.end() || it->second.logical.erase(lcid) == 0) return false;
  if (it->second.selected == lcid) it->second.selected = LCID_DEFAULT;
  return true;
}

std::optional<FontRequest> PresentationSpaces::font(HPS hps) const {
  HWND window = WindowOfPs(hps);
  {
    std::lock_guard lock(mutex_);
    auto it = fonts_.find(hps);
    if (window == NULLHANDLE) {
      // Erasing from this const method works because fonts_ is mutable.
      if (it != fonts_.end()) fonts_.erase(it);  // ended by WinEndPaint
      return std::nullopt;
    }
    if (it != fonts_.end() && it->second.selected != LCID_DEFAULT)
      return FontRequestFromAttrs(it->second.logical.at(it->second.selected));
  }
  return WindowFontRequest(window);  // outside the lock: it asks the window manager
}

FontRequest WindowFontRequest(HWND window) {
  if (window == NULLHANDLE || window == HWND_DESKTOP) return FontRequest{};
  // A FATTRS with an empty face name is passed over in favour of the presentation parameter.
  if (auto attrs = WindowFont(window); attrs && attrs->szFacename[0] != '\0')
    return FontRequestFromAttrs(*attrs);
  char nameSize[FACESIZE + 16] = {};
  ULONG found = 0;
  // One byte less than the buffer is offered, so the zeroed last byte stays as a terminator.
  ULONG n = WinQueryPresParam(window, PP_FONTNAMESIZE, 0, &found, sizeof nameSize - 1, nameSize, 0);
  if (n == 0) return FontRequest{};
  return FontRequestFromNameSize(std::string_view(nameSize, n));
}

}  // namespace pm
