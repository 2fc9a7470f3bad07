/*
 * Supplies the program's short texts, such as titles, the help library's name and the colour
 * names, to code that loads them by id.
 */
#pragma once
// The string table.

#include "platform/pm/resource.h"
#include "resources/ids.h"

namespace res {

// The help title and library name are loaded into 20-byte buffers, so each may have 19 characters
// at most; "Tessary Help" takes 12. The colour names fill ids 49 to 63 without a gap, matching
// COLORNAME_COUNT.
inline constexpr StringDef kStrings[] = {
    {IDS_FILEMASK, "*"},
    {IDS_APPNAME, "Tessary"},
    {IDS_HELPLIBRARY, "TESSARY.HLP"},
    {IDS_OPEN, "Open"},
    {IDS_HELPTITLE, "Tessary Help"},
    {IDS_SAVE, "Save"},
    {IDS_UNTITLED, "Untitled"},
    {IDS_TITLESEPARATOR, " - "},
    {IDS_OBJECTCLASS, "Object Class"},
    {IDS_FONT, "Font"},
    // In the order of the colours dialog's index table.
    {IDS_COLORNAME_FIRST + 0, "Black"},
    {IDS_COLORNAME_FIRST + 1, "Blue"},
    {IDS_COLORNAME_FIRST + 2, "Red"},
    {IDS_COLORNAME_FIRST + 3, "Pink"},
    {IDS_COLORNAME_FIRST + 4, "Green"},
    {IDS_COLORNAME_FIRST + 5, "Cyan"},
    {IDS_COLORNAME_FIRST + 6, "Yellow"},
    {IDS_COLORNAME_FIRST + 7, "Dark Gray"},
    {IDS_COLORNAME_FIRST + 8, "Dark Blue"},
    {IDS_COLORNAME_FIRST + 9, "Dark Red"},
    {IDS_COLORNAME_FIRST + 10, "Dark Pink"},
    {IDS_COLORNAME_FIRST + 11, "Dark Green"},
    {IDS_COLORNAME_FIRST + 12, "Dark Cyan"},
    {IDS_COLORNAME_FIRST + 13, "Brown"},
    {IDS_COLORNAME_FIRST + 14, "Pale Gray"},
};

}  // namespace res
