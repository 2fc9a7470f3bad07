// Presentation spaces and the font calls on them.

#include <algorithm>
#include <cstring>

#include "platform/pm/gpi/measure.h"
#include "platform/pm/gpi/presentationspace.h"

namespace {

// The one display device every presentation space draws on.
constexpr HDC kScreenDevice = 0x5D000001u;

// HWND_DESKTOP is accepted by itself, without asking WinIsWindow.
bool IsWindowHandle(HWND hwnd) {
  return hwnd == HWND_DESKTOP || WinIsWindow(WinQueryAnchorBlock(hwnd), hwnd);
}

}  // namespace

HPS WinGetPS(HWND hwnd) {
  if (!IsWindowHandle(hwnd)) return NULLHANDLE;
  return pm::PresentationSpaces::instance().create(hwnd);
}

// NULLHANDLE counts as the desktop here, and the space is created for HWND_DESKTOP either way.
HPS WinGetScreenPS(HWND desktop) {
  if (desktop != HWND_DESKTOP && desktop != NULLHANDLE) return NULLHANDLE;
  return pm::PresentationSpaces::instance().create(HWND_DESKTOP);
}

BOOL WinReleasePS(HPS hps) {
  return pm::PresentationSpaces::instance().release(hps);
}

BOOL GpiQueryFontMetrics(HPS hps, LONG cbMetrics, PFONTMETRICS metrics) {
  auto font = pm::PresentationSpaces::instance().font(hps);
  if (!font || metrics == nullptr || cbMetrics <= 0) return FALSE;
  FONTMETRICS measured = pm::MeasureFont(*font);
  // A caller with a shorter structure gets only the leading cbMetrics bytes; with a longer one,
  // the bytes past FONTMETRICS stay untouched.
  std::memcpy(metrics, &measured,
              std::min<size_t>(static_cast<size_t>(cbMetrics), sizeof measured));
  return TRUE;
}

BOOL GpiQueryTextBox(HPS hps, LONG cch, PCSZ text, LONG count, PPOINTL points) {
  auto font = pm::PresentationSpaces::instance().font(hps);
  // Null text with zero characters and a null array with zero points are both valid requests.
  if (!font || cch < 0 || (cch > 0 && text == nullptr) || count < 0 || count > TXTBOX_COUNT ||
      (count > 0 && points == nullptr))
    return FALSE;
  FONTMETRICS metrics = pm::MeasureFont(*font);
  LONG width = pm::MeasureTextWidth(*font, std::string_view(text, static_cast<size_t>(cch)));
  LONG top = metrics.lMaxAscender;
  LONG bottom = -metrics.lMaxDescender;
  // Points are relative to the start of the baseline, so the bottom is negative, and the fifth is
  // the baseline's end. A width of 21, ascender 12 and descender 4 give (0,12), (0,-4), (21,12),
  // (21,-4) and (21,0). A smaller count takes the first ones in this order.
  const POINTL box[TXTBOX_COUNT] = {
      {0, top}, {0, bottom}, {width, top}, {width, bottom}, {width, 0}};
  std::copy(box, box + count, points);
  return TRUE;
}

LONG GpiCreateLogFont(HPS hps, PCSZ name, LONG lcid, PFATTRS attrs) {
  (void)name;  // the local name only labels the font; the attributes say what it is
  if (attrs == nullptr) return GPI_ERROR;
  return pm::PresentationSpaces::instance().createLogFont(hps, lcid, *attrs);
}

BOOL GpiSetCharSet(HPS hps, LONG lcid) {
  return pm::PresentationSpaces::instance().setCharSet(hps, lcid);
}

BOOL GpiDeleteSetId(HPS hps, LONG lcid) {
  return pm::PresentationSpaces::instance().deleteSetId(hps, lcid);
}

HDC GpiQueryDevice(HPS hps) {
  // The font lookup serves only to check the handle, since every valid space has the same device.
  return pm::PresentationSpaces::instance().font(hps) ? kScreenDevice : NULLHANDLE;
}

BOOL DevQueryCaps(HDC hdc, LONG start, LONG count, PLONG values) {
  if (hdc != kScreenDevice || start < 0 || count < 0 || (count > 0 && values == nullptr))
    return FALSE;
  LONG horizontal = 0;
  LONG vertical = 0;
  pm::MeasureFontResolution(horizontal, vertical);
  // Items run consecutively from start, and one not handled below reports 0 rather than failing
  // the call.
  for (LONG i = 0; i < count; ++i) {
    LONG item = start + i;
    LONG value = 0;
    switch (item) {
      case CAPS_WIDTH:
        value = pm::MeasureSystemValue(SV_CXSCREEN);
        break;
      case CAPS_HEIGHT:
        value = pm::MeasureSystemValue(SV_CYSCREEN);
        break;
      case CAPS_HORIZONTAL_RESOLUTION:  // pels per metre
        // An inch is 0.0254 metre, hence the factor 10000 / 254. Multiplying first keeps the
        // precision: 96 becomes 960000 / 254 = 3779, truncated.
        value = horizontal * 10000 / 254;
        break;
      case CAPS_VERTICAL_RESOLUTION:
        value = vertical * 10000 / 254;
        break;
      case CAPS_HORIZONTAL_FONT_RES:
        value = horizontal;
        break;
      case CAPS_VERTICAL_FONT_RES:
        value = vertical;
        break;
      default:
        break;
    }
    values[i] = value;
  }
  return TRUE;
}
