#pragma once
// The Edit commands on the notes MLE and the enabling of Edit and Help menu items.

#include "platform/os2.h"

void EditUndo();
void EditCut();
void EditCopy();
void EditPaste();
void EditClear();
void CardToClipboard();
void UpdateMenuState(USHORT menuId, HWND menu);
void SetMenuItemEnabled(HWND menu, USHORT itemId, BOOL enabled);
