/*
 * Turns a FATTRS or a "size.face" string into a FontRequest, leaving fields at their defaults
 * where the source gives no usable value.
 */
#include "platform/pm/gpi/font.h"

#include <cstring>

namespace pm {

FontRequest FontRequestFromAttrs(const FATTRS& attrs) {
  FontRequest font;
  // szFacename may fill its array without a NUL, so the length is bounded.
  font.face.assign(attrs.szFacename, strnlen(attrs.szFacename, sizeof attrs.szFacename));
  font.heightPels = attrs.lMaxBaselineExt > 0 ? attrs.lMaxBaselineExt : 0;
  font.widthPels = attrs.lAveCharWidth > 0 ? attrs.lAveCharWidth : 0;
  font.bold = (attrs.fsSelection & FATTR_SEL_BOLD) != 0;
  font.italic = (attrs.fsSelection & FATTR_SEL_ITALIC) != 0;
  font.outline = (attrs.fsFontUse & FATTR_FONTUSE_OUTLINE) != 0;
  return font;
}

FontRequest FontRequestFromNameSize(std::string_view nameSize) {
  FontRequest font;
  size_t digits = 0;
  LONG size = 0;
  // The five-digit limit keeps size within LONG. "10.Helv" gives 10 and "Helv"; a sixth digit
  // fails the dot test and yields the default font.
  while (digits < nameSize.size() && digits < 5 && nameSize[digits] >= '0' &&
         nameSize[digits] <= '9')
    size = size * 10 + (nameSize[digits++] - '0');
  if (digits == 0 || digits >= nameSize.size() || nameSize[digits] != '.') return font;
  std::string_view face = nameSize.substr(digits + 1);
  if (auto nul = face.find('\0'); nul != std::string_view::npos) face = face.substr(0, nul);
  font.pointSize = size;
  font.face = std::string(face);
  return font;
}

}  // namespace pm
