#pragma once
// The accelerator table of the main frame. The Delete key alone clears the notes' selection; a
// card is deleted only through the menu bar.

#include <iterator>

#include "platform/pm/resource.h"
#include "resources/ids.h"

namespace res {

inline constexpr AccelDef kFrameAccels[] = {
    {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, IDM_EDIT_UNDO},
    {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, IDM_EDIT_CUT},
    {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, IDM_EDIT_COPY},
    {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, IDM_EDIT_PASTE},
    {AF_VIRTUALKEY, VK_DELETE, IDM_EDIT_CLEAR},
};

inline constexpr AccelTableDef kAccelTables[] = {
    {ID_RESOURCE, kFrameAccels, std::size(kFrameAccels)},
};

}  // namespace res
