/*
 * Keeps the table that maps each presentation space handle to its window, its logical fonts and
 * the selected one. create adds an entry, the font calls edit it, font turns it into a FontRequest
 * for measuring, and release drops it. The selected identifier is either LCID_DEFAULT or a key of
 * logical.
 */
#include "platform/pm/gpi/presentationspace.h"

#include "platform/pm/gpi/windowfonts.h"
#include "platform/pm/system/handles.h"

namespace pm {

PresentationSpaces& PresentationSpaces::instance() {
  static PresentationSpaces* spaces = new PresentationSpaces;  // exit routines may still paint
  return *spaces;
}

HPS PresentationSpaces::create(HWND window) {
  HPS hps = NewHandle(HandleKind::kPresSpace);
  std::lock_guard lock(mutex_);
  // A new entry starts with LCID_DEFAULT selected and so measures with the window's font.
  spaces_[hps].window = window;
  return hps;
}

bool PresentationSpaces::release(HPS hps) {
  std::lock_guard lock(mutex_);
  return spaces_.erase(hps) > 0;
}

LONG PresentationSpaces::createLogFont(HPS hps, LONG lcid, const FATTRS& attrs) {
  if (lcid < 1 || lcid > 254) return GPI_ERROR;
  std::lock_guard lock(mutex_);
  auto it = spaces_.find(hps);
  // emplace does not overwrite, so an identifier in use must be deleted before it can name another
  // font.
  if (it == spaces_.end() || !it->second.logical.emplace(lcid, attrs).second) return GPI_ERROR;
  return attrs.szFacename[0] != '\0' ? FONT_MATCH : FONT_DEFAULT;
}

bool PresentationSpaces::setCharSet(HPS hps, LONG lcid) {
  std::lock_guard lock(mutex_);
  auto it = spaces_.find(hps);
  if (it == spaces_.end()) return false;
  if (lcid != LCID_DEFAULT && it->second.logical.count(lcid) == 0) return false;
  it->second.selected = lcid;
  return true;
}

bool PresentationSpaces::deleteSetId(HPS hps, LONG lcid) {
  std::lock_guard lock(mutex_);
  auto it = spaces_.find(hps);
  if (it == spaces_.end() || it->second.logical.erase(lcid) == 0) return false;
  // Without this reset, at() in font would throw for the erased identifier.
  if (it->second.selected == lcid) it->second.selected = LCID_DEFAULT;
  return true;
}

std::optional<FontRequest> PresentationSpaces::font(HPS hps) const {
  HWND window = NULLHANDLE;
  {
    std::lock_guard lock(mutex_);
    auto it = spaces_.find(hps);
    if (it == spaces_.end()) return std::nullopt;
    const Space& space = it->second;
    if (space.selected != LCID_DEFAULT)
      return FontRequestFromAttrs(space.logical.at(space.selected));
    window = space.window;
  }
  return WindowFontRequest(window);  // outside the lock: it asks the window manager
}

}  // namespace pm
