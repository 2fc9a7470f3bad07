#pragma once
// Identifiers of the program's resources: menu commands, dialogs and their controls, strings,
// messages and help panels. Every Part names resources through these constants.

#include "platform/os/os2def.h"

// Resources loaded with the main frame (menu bar, accelerator table, icon) and the pop-up menu.
constexpr USHORT ID_RESOURCE = 1;
constexpr USHORT ID_POPUPMENU = 2;

// Menu commands.
constexpr USHORT IDM_FILE = 1000;
constexpr USHORT IDM_FILE_NEW = 1100;
constexpr USHORT IDM_FILE_OPEN = 1200;
constexpr USHORT IDM_FILE_SAVE = 1300;
constexpr USHORT IDM_FILE_SAVEAS = 1400;
constexpr USHORT IDM_EDIT = 2000;
constexpr USHORT IDM_EDIT_UNDO = 2100;
constexpr USHORT IDM_EDIT_CUT = 2200;
constexpr USHORT IDM_EDIT_COPY = 2300;
constexpr USHORT IDM_EDIT_PASTE = 2400;
constexpr USHORT IDM_EDIT_CLEAR = 2500;
constexpr USHORT IDM_EDIT_CARDTOCLIP = 2600;
constexpr USHORT IDM_OPTIONS = 3000;
constexpr USHORT IDM_OPTIONS_COLORS = 3100;
constexpr USHORT IDM_OPTIONS_FONT = 3300;
constexpr USHORT IDM_CARD_DELETE = 4000;
constexpr USHORT IDM_PRINT_ALL = 5000;
constexpr USHORT IDM_PRINT_CURRENT = 5001;
constexpr USHORT IDM_CARD_NEW = 6000;
constexpr USHORT IDM_CARD_FIND = 7000;
constexpr USHORT IDM_HELP = 9000;
constexpr USHORT IDM_HELP_USING = 9100;
constexpr USHORT IDM_HELP_GENERAL = 9200;
constexpr USHORT IDM_HELP_KEYS = 9300;
constexpr USHORT IDM_HELP_INDEX = 9400;
constexpr USHORT IDM_HELP_TUTORIAL = 9500;  // no menu item: reached only by its command
constexpr USHORT IDM_HELP_PRODUCTINFO = 9600;

// Dialog templates.
constexpr USHORT IDD_COLORS = 100;
constexpr USHORT IDD_NEWCARD = 200;
constexpr USHORT IDD_FIND = 300;
constexpr USHORT IDD_PRODUCTINFO = 1001;

// Controls. Statics without an id of their own carry ID_NONE.
constexpr USHORT ID_NONE = 0xFFFF;
constexpr USHORT IDC_OK = 1;    // the OK button of the product information dialog
constexpr USHORT IDC_HELP = 3;  // the Help button of the Colours, New Card and Find dialogs
constexpr USHORT IDC_COLORS_BGCARD = 101;
constexpr USHORT IDC_COLORS_FGCARD = 102;
constexpr USHORT IDC_COLORS_APPLY = 104;
constexpr USHORT IDC_COLORS_BGDECK = 106;
constexpr USHORT IDC_NEWCARD_INSERT = 1;
constexpr USHORT IDC_NEWCARD_NOTESLABEL = 105;
constexpr USHORT IDC_NEWCARD_NOTES = 201;
constexpr USHORT IDC_NEWCARD_TABTEXT = 202;
constexpr USHORT IDC_FIND_TEXT = 301;
constexpr USHORT IDC_FIND_CASE = 302;
constexpr USHORT IDC_FIND_FIND = 303;
constexpr USHORT IDC_FIND_NEXT = 304;

// Window ids of the message boxes.
constexpr USHORT ID_WARNINGBOX = 1001;
constexpr USHORT ID_TUTORIALBOX = 48;

// Strings.
constexpr USHORT IDS_FILEMASK = 1;
constexpr USHORT IDS_APPNAME = 2;
constexpr USHORT IDS_HELPLIBRARY = 3;
constexpr USHORT IDS_OPEN = 4;
constexpr USHORT IDS_HELPTITLE = 5;
constexpr USHORT IDS_SAVE = 6;
constexpr USHORT IDS_UNTITLED = 7;
constexpr USHORT IDS_TITLESEPARATOR = 8;
constexpr USHORT IDS_OBJECTCLASS = 9;
constexpr USHORT IDS_FONT = 10;
// The colour names of the colours dialog, "Black" to "Pale Gray", one id each from here.
constexpr USHORT IDS_COLORNAME_FIRST = 49;
constexpr USHORT COLORNAME_COUNT = 15;

// Messages.
constexpr USHORT IDMSG_INITFAILED = 1;
constexpr USHORT IDMSG_MAINWINCREATEFAILED = 2;
constexpr USHORT IDMSG_CANNOTOPENINPUTFILE = 3;
constexpr USHORT IDMSG_CANNOTOPENOUTPUTFILE = 4;
constexpr USHORT IDMSG_HELPLOADERROR = 10;
constexpr USHORT IDMSG_CANNOTLOADSTRING = 11;
constexpr USHORT IDMSG_HELPDISPLAYERROR = 13;
constexpr USHORT IDMSG_CANNOTLOADEXITLIST = 14;
constexpr USHORT IDMSG_OVERWRITEFILE = 16;
constexpr USHORT IDMSG_UNDOFAILED = 18;
constexpr USHORT IDMSG_YOURTUTORIAL = 25;
constexpr USHORT IDMSG_FONTNOTCOMPLIANT = 28;
constexpr USHORT IDMSG_FONTNOTTESTED = 29;
constexpr USHORT IDMSG_SAVECHANGES = 30;
constexpr USHORT IDMSG_DELETECARD = 33;
constexpr USHORT IDMSG_DECKFULL = 34;
constexpr USHORT IDMSG_NOCURRENTCARD = 35;
constexpr USHORT IDMSG_NOPRINTER = 36;
constexpr USHORT IDMSG_CANNOTOPENPRINTER = 37;
constexpr USHORT IDMSG_PRINTREFUSED = 38;
constexpr USHORT IDMSG_RESTORERECOVERY = 39;
constexpr USHORT IDMSG_FILECHANGED = 40;
constexpr USHORT IDMSG_FILEINUSE = 41;
constexpr USHORT IDMSG_NOTACARDFILE = 42;
constexpr USHORT IDMSG_NOTAFILE = 43;
constexpr USHORT IDMSG_CHARSLEFTOUT = 44;

// Help tables: the main table and the subtables of the two windows it names.
constexpr USHORT ID_HELPTABLE = 1000;
constexpr USHORT ID_HELPSUBTABLE_MAIN = 2000;
constexpr USHORT ID_HELPSUBTABLE_PRODUCTINFO = 3000;
constexpr USHORT ID_MAINFRAME = 1;  // the window id of the main frame

// Help panels.
constexpr USHORT PANEL_MAIN = 2100;  // extended help of the main window
constexpr USHORT PANEL_FILE = 2210;
constexpr USHORT PANEL_FILE_NEW = 2220;
constexpr USHORT PANEL_FILE_OPEN = 2230;
constexpr USHORT PANEL_FILE_SAVE = 2240;
constexpr USHORT PANEL_FILE_SAVEAS = 2250;
constexpr USHORT PANEL_EDIT = 2310;
constexpr USHORT PANEL_EDIT_UNDO = 2320;
constexpr USHORT PANEL_EDIT_CUT = 2330;
constexpr USHORT PANEL_EDIT_COPY = 2340;
constexpr USHORT PANEL_EDIT_PASTE = 2350;
constexpr USHORT PANEL_EDIT_CLEAR = 2360;
constexpr USHORT PANEL_HELP = 2910;
constexpr USHORT PANEL_HELP_INDEX = 2920;
constexpr USHORT PANEL_HELP_GENERAL = 2930;
constexpr USHORT PANEL_HELP_USING = 2940;
constexpr USHORT PANEL_KEYS = 2950;  // the client's answer to HM_QUERY_KEYS_HELP
constexpr USHORT PANEL_HELP_TUTORIAL = 2960;
constexpr USHORT PANEL_HELP_PRODUCTINFO = 2970;
constexpr USHORT PANEL_PRODUCTINFO = 3100;  // extended help of the product information dialog
constexpr USHORT PANEL_PRODUCTINFO_OK = 3110;
constexpr USHORT PANEL_FIND = 3130;
constexpr USHORT PANEL_NEWCARD = 3140;
constexpr USHORT PANEL_COLORS = 3150;
constexpr USHORT PANEL_OPEN = 4163;
constexpr USHORT PANEL_SAVEAS = 4210;
