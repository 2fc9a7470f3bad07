#pragma once
// Presentation spaces for measuring text: each belongs to a window (or the desktop, for the
// screen) and measures with that window's font unless a logical font is selected into it.
// The table is thread-safe; a handle is valid from WinGetPS until WinReleasePS.

#include <map>
#include <mutex>
#include <optional>

#include "platform/pm/gpi_font.h"

namespace pm {

class PresentationSpaces {
 public:
  static PresentationSpaces& instance();

  HPS create(HWND window);
  bool release(HPS hps);

  // GPI_ERROR when the handle or the identifier (1 to 254) is bad or already in use.
  LONG createLogFont(HPS hps, LONG lcid, const FATTRS& attrs);
  bool setCharSet(HPS hps, LONG lcid);  // LCID_DEFAULT goes back to the window's font
  bool deleteSetId(HPS hps, LONG lcid);

  // The font that text in this presentation space is measured with; nullopt for a bad handle.
  std::optional<FontRequest> font(HPS hps) const;

 private:
  struct Space {
    HWND window = NULLHANDLE;
    std::map<LONG, FATTRS> logicalFonts;
    LONG selected = LCID_DEFAULT;
  };

  mutable std::mutex mutex_;
  std::map<HPS, Space> spaces_;
  HPS next_ = 0;
};

// The font a window's presentation space measures with: the window's FATTRS (an MLE's), else
// its PP_FONTNAMESIZE, else the default font.
FontRequest WindowFontRequest(HWND window);

}  // namespace pm
