#include "resources/resources.h"

#include <iterator>

#include "resources/tables/accelerators.h"
#include "resources/tables/dialogs.h"
#include "resources/tables/helptables.h"
#include "resources/tables/icon.h"
#include "resources/tables/menus.h"
#include "resources/tables/messages.h"
#include "resources/tables/strings.h"

// Constant-initialised, so it is complete before any code runs that could ask for it.
constinit const ResourceSet tessaryResources = {
    .strings = res::kStrings,
    .stringCount = std::size(res::kStrings),
    .messages = res::kMessages,
    .messageCount = std::size(res::kMessages),
    .menus = res::kMenus,
    .menuCount = std::size(res::kMenus),
    .accelTables = res::kAccelTables,
    .accelTableCount = std::size(res::kAccelTables),
    .dialogs = res::kDialogs,
    .dialogCount = std::size(res::kDialogs),
    .helpTables = res::kHelpTables,
    .helpTableCount = std::size(res::kHelpTables),
    .helpSubTables = res::kHelpSubTables,
    .helpSubTableCount = std::size(res::kHelpSubTables),
    .icons = res::kIcons,
    .iconCount = std::size(res::kIcons),
};
