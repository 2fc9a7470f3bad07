/*
 * Issues presentation space handles from its own counter and keeps the window, logical fonts and
 * selected identifier of each. The methods work on spaces_ under mutex_, and font turns an entry
 * into a FontRequest: the selected logical font, or else what WindowFontRequest finds for the
 * window. A selected identifier other than LCID_DEFAULT must be a key of logicalFonts.
 */
#include "platform/pm/gpi_presentation_space.h"

#include "platform/pm/gpi_window_fonts.h"

namespace pm {

namespace {

// Presentation space handles carry their own tag so that no window handle passes for one.
constexpr HPS kHpsTag = 0x50000000u;
// Leaves the top four bits to the tag, so the counter cannot alter it.
constexpr HPS kHpsMask = 0x0FFFFFFFu;

}  // namespace

PresentationSpaces& PresentationSpaces::instance() {
  static PresentationSpaces spaces;
  return spaces;
}

HPS PresentationSpaces::create(HWND window) {
  std::lock_guard lock(mutex_);
  next_ = (next_ + 1) & kHpsMask;
  // Numbering starts at 1, giving 0x50000001 first, and returns to 1 after 0x0FFFFFFF, when the
  // mask yields 0.
  if (next_ == 0) next_ = 1;
  HPS hps = kHpsTag | next_;
  spaces_[hps] = Space{window, {}, LCID_DEFAULT};
  return hps;
}

bool PresentationSpaces::release(HPS hps) {
  std::lock_guard lock(mutex_);
  return spaces_.erase(hps) > 0;
}

LONG PresentationSpaces::createLogFont(HPS hps, LONG lcid, const FATTRS& attrs) {
  std::lock_guard lock(mutex_);
  auto it = spaces_.find(hps);
  if (it == spaces_.end() || lcid < 1 || lcid > 254) return GPI_ERROR;
  // An identifier in use is refused, not replaced; deleteSetId frees it.
  if (!it->second.logicalFonts.emplace(lcid, attrs).second) return GPI_ERROR;
  return attrs.szFacename[0] != '\0' ? FONT_MATCH : FONT_DEFAULT;
}

bool PresentationSpaces::setCharSet(HPS hps, LONG lcid) {
  std::lock_guard lock(mutex_);
  auto it = spaces_.find(hps);
  if (it == spaces_.end()) return false;
  if (lcid != LCID_DEFAULT && it->second.logicalFonts.count(lcid) == 0) return false;
  it->second.selected = lcid;
  return true;
}

bool PresentationSpaces::deleteSetId(HPS hps, LONG lcid) {
  std::lock_guard lock(mutex_);
  auto it = spaces_.find(hps);
  if (it == spaces_.end() || it->second.logicalFonts.erase(lcid) == 0) return false;
  // Falls back to the window's font; a stale identifier would make at() in font throw.
  if (it->second.selected == lcid) it->second.selected = LCID_DEFAULT;
  return true;
}

std::optional<FontRequest> PresentationSpaces::font(HPS hps) const {
  HWND window = NULLHANDLE;
  {
    std::lock_guard lock(mutex_);
    auto it = spaces_.find(hps);
    if (it == spaces_.end()) return std::nullopt;
    if (it->second.selected != LCID_DEFAULT)
      return FontRequestFromAttrs(it->second.logicalFonts.at(it->second.selected));
    window = it->second.window;
  }
  return WindowFontRequest(window);  // outside the lock: it asks the window manager
}

FontRequest WindowFontRequest(HWND window) {
  if (window == NULLHANDLE || window == HWND_DESKTOP) return FontRequest{};
  // Attributes without a face name do not count as a font here, and the lookup goes on to
  // PP_FONTNAMESIZE.
  if (auto attrs = WindowFont(window); attrs && attrs->szFacename[0] != '\0')
    return FontRequestFromAttrs(*attrs);
  char nameSize[FACESIZE + 16] = {};
  ULONG found = 0;
  ULONG n = WinQueryPresParam(window, PP_FONTNAMESIZE, 0, &found, sizeof nameSize - 1, nameSize, 0);
  if (n == 0) return FontRequest{};
  return FontRequestFromNameSize(std::string_view(nameSize, n));
}

}  // namespace pm
