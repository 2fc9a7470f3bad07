#pragma once
// The help table that ties the main frame and the product information dialog to their help
// subtables and extended-help panels, and the two subtables.

#include <iterator>

#include "platform/pm/resource.h"
#include "resources/ids.h"

namespace res {

inline constexpr HelpTableEntryDef kHelpTableEntries[] = {
    {ID_MAINFRAME, ID_HELPSUBTABLE_MAIN, PANEL_MAIN},
    {IDD_PRODUCTINFO, ID_HELPSUBTABLE_PRODUCTINFO, PANEL_PRODUCTINFO},
};

inline constexpr HelpTableDef kHelpTables[] = {
    {ID_HELPTABLE, kHelpTableEntries, std::size(kHelpTableEntries)},
};

// Card to Clipboard, the Options menu, Delete, printing, New Card and Find have no panel.
inline constexpr HelpSubItemDef kMainHelpItems[] = {
    {IDM_FILE, PANEL_FILE},
    {IDM_FILE_NEW, PANEL_FILE_NEW},
    {IDM_FILE_OPEN, PANEL_FILE_OPEN},
    {IDM_FILE_SAVE, PANEL_FILE_SAVE},
    {IDM_FILE_SAVEAS, PANEL_FILE_SAVEAS},
    {IDM_EDIT, PANEL_EDIT},
    {IDM_EDIT_UNDO, PANEL_EDIT_UNDO},
    {IDM_EDIT_CUT, PANEL_EDIT_CUT},
    {IDM_EDIT_COPY, PANEL_EDIT_COPY},
    {IDM_EDIT_PASTE, PANEL_EDIT_PASTE},
    {IDM_EDIT_CLEAR, PANEL_EDIT_CLEAR},
    {IDM_HELP, PANEL_HELP},
    {IDM_HELP_INDEX, PANEL_HELP_INDEX},
    {IDM_HELP_GENERAL, PANEL_HELP_GENERAL},
    {IDM_HELP_USING, PANEL_HELP_USING},
    {IDM_HELP_TUTORIAL, PANEL_HELP_TUTORIAL},
    {IDM_HELP_PRODUCTINFO, PANEL_HELP_PRODUCTINFO},
};

inline constexpr HelpSubItemDef kProductInfoHelpItems[] = {
    {IDC_OK, PANEL_PRODUCTINFO_OK},
};

inline constexpr HelpSubTableDef kHelpSubTables[] = {
    {ID_HELPSUBTABLE_MAIN, kMainHelpItems, std::size(kMainHelpItems), 2},
    {ID_HELPSUBTABLE_PRODUCTINFO, kProductInfoHelpItems, std::size(kProductInfoHelpItems), 2},
};

}  // namespace res
