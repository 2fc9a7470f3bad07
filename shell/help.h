#pragma once
// Help through the help manager, the tutorial note and the product information dialog.

#include "base/helppanel.h"
#include "platform/os2.h"

// The help instance, NULLHANDLE until SetUpHelp creates it.
extern HWND hwndHelpInstance;

void SetUpHelp();
void EndHelp();

// Commands 9100, 9200, 9300 and 9400 of the Help menu.
void HelpUsing();
void HelpGeneral();
void HelpKeys();
void HelpIndex();
// Command 9500, which has no menu item.
void HelpTutorial();
// Command 9600: the modal product information dialog.
void HelpProductInfo();
