#pragma once
// Presentation spaces: handles from WinGetPS, WinGetScreenPS and WinBeginPaint, each naming the
// window it draws in. A space measures with that window's font unless a logical font is selected
// into it, which the registry keeps with the handle. Thread-safe.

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
  struct Space {
    HWND window = NULLHANDLE;
    std::map<LONG, FATTRS> logical;
    LONG selected = LCID_DEFAULT;
  };

  mutable std::mutex mutex_;
  std::map<HPS, Space> spaces_;
};

}  // namespace pm
