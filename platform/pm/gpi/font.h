#pragma once
// A font as the window system asks a driver to measure it: from a window's PP_FONTNAMESIZE
// ("10.Helv"), from a FATTRS (the MLE's font, a logical font), or the default font.

#include <string>
#include <string_view>

#include "platform/pm/pmgpi.h"

namespace pm {

struct FontRequest {
  std::string face;     // empty: the driver's default face
  LONG pointSize = 0;   // whole points, 0 when not given by points
  LONG heightPels = 0;  // FATTRS.lMaxBaselineExt when given by pel size, else 0
  LONG widthPels = 0;   // FATTRS.lAveCharWidth, 0 when not given
  bool bold = false;
  bool italic = false;
  bool outline = false;  // FATTRS.fsFontUse has FATTR_FONTUSE_OUTLINE
};

FontRequest FontRequestFromAttrs(const FATTRS& attrs);
// "size.face"; anything that does not start with a size gives the default font.
FontRequest FontRequestFromNameSize(std::string_view nameSize);

}  // namespace pm
