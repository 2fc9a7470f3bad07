#pragma once
// The fonts of presentation spaces. The core hands out the handles (gpi/presentationspace.h: from
// WinGetPS, WinGetScreenPS and WinBeginPaint), each naming its window; a space measures with
// that window's font unless a logical font is selected into it, which this table keeps.
// Thread-safe.

#include <map>
#include <mutex>
#include <optional>

#include "platform/pm/gpi/font.h"

namespace pm {

class PresentationSpaces {
 public:
  static PresentationSpaces& instance();

  HPS create(HWND window);
  bool release(HPS hps);  // forgets its logical fonts too

  // GPI_ERROR when the handle or the identifier (1 to 254) is bad or already in use.
  LONG createLogFont(HPS hps, LONG lcid, const FATTRS& attrs);
  bool setCharSet(HPS hps, LONG lcid);  // LCID_DEFAULT goes back to the window's font
  bool deleteSetId(HPS hps, LONG lcid);

  // The font that text in this presentation space is measured with; nullopt for a bad handle.
  std::optional<FontRequest> font(HPS hps) const;

 private:
  struct Fonts {
    std::map<LONG, FATTRS> logical;
    LONG selected = LCID_DEFAULT;
  };

  mutable std::mutex mutex_;
  mutable std::map<HPS, Fonts> fonts_;  // only spaces that have had a logical font
};

// The font a window's presentation space measures with: the window's FATTRS (an MLE's), else
// its PP_FONTNAMESIZE, else the default font.
FontRequest WindowFontRequest(HWND window);

}  // namespace pm
