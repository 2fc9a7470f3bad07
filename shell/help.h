#pragma once
// Help through the help manager, the tutorial note and the product information dialog.

#include "platform/os2.h"

// The help instance, NULLHANDLE until SetUpHelp creates it.
extern HWND hwndHelpInstance;
// TRUE only once the help instance exists without error and is tied to the frame.
extern BOOL helpAvailable;

void SetUpHelp();
void EndHelp();
void ShowHelpPanel(ULONG panel);

// Commands 9100, 9200, 9300 and 9400 of the Help menu.
void HelpUsing();
void HelpGeneral();
void HelpKeys();
void HelpIndex();
// Command 9500, which has no menu item.
void HelpTutorial();
// Command 9600: the modal product information dialog.
void HelpProductInfo();
