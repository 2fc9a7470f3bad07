/*
 * Declares the contract between a program and the window manager: the types, numeric codes and
 * calls through which windows are made, driven and queried. A thread calls WinInitialize, then
 * WinCreateMsgQueue, then creates windows; WinGetMsg and WinDispatchMsg carry queued messages to
 * window procedures, while WinSendMsg delivers one directly and brings back its answer. Each
 * message has two pointer-sized parameters, which the inline helpers pack and unpack, so sender
 * and receiver must use matching helpers. Controls are windows too: they are driven by messages of
 * their own and report back through WM_COMMAND and WM_CONTROL. Many codes share values and gain
 * their meaning only from the message, style word or call they are used with.
 */
#pragma once
// The window manager interface: anchor blocks, queues, windows, messages, frames, menus,
// dialogs and their controls, message boxes, strings, clipboard and presentation parameters.
// Handles are 32-bit numbers checked on every call; a stale or foreign handle gives 0 or FALSE.

#include <cstdint>

#include "platform/os/os2def.h"

using HAB = LHANDLE;
using HMQ = LHANDLE;
using HWND = LHANDLE;
using HPS = LHANDLE;
using HDC = LHANDLE;
using HACCEL = LHANDLE;
using HPOINTER = LHANDLE;
using PHWND = HWND*;

// Message parameters are pointer-sized so that a pointer fits; integer parts use the low 32 bits.
using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);

inline MPARAM MPVOID = nullptr;
// The step through uintptr_t widens without sign extension, so a LONG of -1 passed here arrives as
// 0x00000000FFFFFFFF on a 64-bit platform, not as an all-ones pointer. Receivers get the sign back
// by converting LONGFROMMP's result to LONG.
inline MPARAM MPFROMLONG(ULONG l) {
  return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l));
}
// A negative SHORT becomes its 16-bit pattern: MIT_END (-1) travels as 0x0000FFFF. The receiver
// has to convert SHORT1FROMMP's result to SHORT before it sees -1 again.
inline MPARAM MPFROMSHORT(USHORT s) {
  return MPFROMLONG(s);
}
// The first argument lands in the low word and the second in the high word: MPFROM2SHORT(3, 1)
// gives 0x00010003, from which SHORT1FROMMP reads 3 and SHORT2FROMMP reads 1.
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) {
  return MPFROMLONG(MAKEULONG(lo, hi));
}
// The const is dropped only because MPARAM is a plain void pointer. The receiver must not write
// through it when the sender passed constant data such as a string literal.
inline MPARAM MPFROMP(const void* p) {
  return const_cast<void*>(p);
}
inline MPARAM MPFROMHWND(HWND h) {
  return MPFROMLONG(h);
}
// Keeps the low 32 bits and drops the rest. A parameter that carries a pointer must therefore be
// read with PVOIDFROMMP; going through this helper would lose the upper half of a 64-bit address.
inline ULONG LONGFROMMP(MPARAM mp) {
  return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp));
}
inline USHORT SHORT1FROMMP(MPARAM mp) {
  return LOUSHORT(LONGFROMMP(mp));
}
inline USHORT SHORT2FROMMP(MPARAM mp) {
  return HIUSHORT(LONGFROMMP(mp));
}
inline HWND HWNDFROMMP(MPARAM mp) {
  return LONGFROMMP(mp);
}
inline void* PVOIDFROMMP(MPARAM mp) {
  return mp;
}
inline MRESULT MRFROMLONG(ULONG l) {
  return MPFROMLONG(l);
}
inline MRESULT MRFROMSHORT(USHORT s) {
  return MPFROMLONG(s);
}
inline MRESULT MRFROM2SHORT(USHORT lo, USHORT hi) {
  return MPFROM2SHORT(lo, hi);
}
inline MRESULT MRFROMP(const void* p) {
  return const_cast<void*>(p);
}
inline ULONG LONGFROMMR(MRESULT mr) {
  return LONGFROMMP(mr);
}
inline USHORT SHORT1FROMMR(MRESULT mr) {
  return SHORT1FROMMP(mr);
}
inline USHORT SHORT2FROMMR(MRESULT mr) {
  return SHORT2FROMMP(mr);
}
inline void* PVOIDFROMMR(MRESULT mr) {
  return mr;
}

struct POINTL {
  LONG x;
  LONG y;
};
using PPOINTL = POINTL*;

// The origin is at the lower left and y grows upwards, so yTop is the larger of the two vertical
// values and the height is yTop - yBottom.
struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};
using PRECTL = RECTL*;

// WM_QUERYTRACKINFO's answer: how a frame may be moved and sized. A frame fills in the smallest
// and the largest size it may be given and the screen it must stay on.
struct TRACKINFO {
  LONG cxBorder;
  LONG cyBorder;
  LONG cxGrid;
  LONG cyGrid;
  LONG cxKeyboard;
  LONG cyKeyboard;
  RECTL rclTrack;
  RECTL rclBoundary;
  POINTL ptlMinTrackSize;
  POINTL ptlMaxTrackSize;
  ULONG fs;
};
using PTRACKINFO = TRACKINFO*;

struct QMSG {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
  ULONG reserved;
};
using PQMSG = QMSG*;

// The sizes and positions stand in reverse order here, cy before cx and y before x, while
// WinSetWindowPos takes x, y, cx, cy. Set the fields by name; a positional initialiser written in
// call order would swap them.
struct SWP {
  ULONG fl;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
  ULONG ulReserved1;
  ULONG ulReserved2;
};
using PSWP = SWP*;

// The fields are WinCreateWindow's parameters in exactly the reverse order, from presParams back
// to parent. Code that changes one list has to keep the other in step.
struct CREATESTRUCT {
  PVOID pPresParams;
  PVOID pCtlData;
  ULONG id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  ULONG flStyle;
  PCSZ pszText;
  PCSZ pszClass;
  HWND hwndParent;
};
using PCREATESTRUCT = CREATESTRUCT*;

// Creation data of a frame window (WinCreateWindow with WC_FRAME).
struct FRAMECDATA {
  USHORT cb;
  ULONG flCreateFlags;
  USHORT hmodResources;
  USHORT idResources;
};
using PFRAMECDATA = FRAMECDATA*;

// Presentation parameters handed to WinCreateWindow: cb bytes of PARAM records, each id, cb and
// cb bytes of value.
struct PARAM {
  // The value runs on past ab[1], so a record takes 8 + cb bytes and a walk must advance by that,
  // not by sizeof(PARAM), which includes padding. A 4-byte colour makes a record of 12 bytes; a
  // 7-byte value makes one of 15, which leaves the next record unaligned.
  ULONG id;
  ULONG cb;
  BYTE ab[1];
};
struct PRESPARAMS {
  // Counts the bytes of the records that follow and leaves out this field itself: a single 4-byte
  // colour gives 12.
  ULONG cb;
  PARAM aparam[1];
};
using PPRESPARAMS = PRESPARAMS*;

// What WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS carry; WinSetWindowText and
// WinQueryWindowText go through them, so that a control can own its text.
struct WNDPARAMS {
  ULONG fsStatus;
  ULONG cchText;
  PSZ pszText;
  ULONG cbPresParams;
  PVOID pPresParams;
  ULONG cbCtlData;
  PVOID pCtlData;
};
using PWNDPARAMS = WNDPARAMS*;
// These bits go into fsStatus and say which fields of WNDPARAMS are meant. They combine: text
// together with its length is WPM_TEXT | WPM_CCHTEXT, 0x0009.
constexpr ULONG WPM_TEXT = 0x0001;
constexpr ULONG WPM_CTLDATA = 0x0002;
constexpr ULONG WPM_PRESPARAMS = 0x0004;
constexpr ULONG WPM_CCHTEXT = 0x0008;
constexpr ULONG WPM_CBCTLDATA = 0x0010;
constexpr ULONG WPM_CBPRESPARAMS = 0x0020;

// Predefined window handles.
constexpr HWND HWND_DESKTOP = 1;
constexpr HWND HWND_OBJECT = 2;
// HWND_TOP and HWND_BOTTOM name places in the stacking order, not windows, so they belong in an
// insertBehind argument.
constexpr HWND HWND_TOP = 3;
constexpr HWND HWND_BOTTOM = 4;

// Predefined window classes, named as strings so that they compare like any other class name.
inline constexpr PCSZ WC_FRAME = "#1";
// A caller may pass its own copy of such a name, so classes have to be matched by their
// characters; comparing the pointers would miss equal names.
inline constexpr PCSZ WC_COMBOBOX = "#2";
inline constexpr PCSZ WC_BUTTON = "#3";
inline constexpr PCSZ WC_MENU = "#4";
inline constexpr PCSZ WC_STATIC = "#5";
inline constexpr PCSZ WC_ENTRYFIELD = "#6";
inline constexpr PCSZ WC_LISTBOX = "#7";
inline constexpr PCSZ WC_SCROLLBAR = "#8";
inline constexpr PCSZ WC_TITLEBAR = "#9";
inline constexpr PCSZ WC_MLE = "#10";
inline constexpr PCSZ WC_NOTEBOOK = "#40";
// Windows of the system's own dialogs; their state is read by drivers.
inline constexpr PCSZ WC_MSGBOX = "#100";
inline constexpr PCSZ WC_FILEDLG = "#101";
inline constexpr PCSZ WC_FONTDLG = "#102";
inline constexpr PCSZ WC_HELPWINDOW = "#103";

// Window styles.
constexpr ULONG WS_VISIBLE = 0x80000000u;
// The general window styles occupy the bits from 0x00010000 up. The low 16 bits are left to the
// class, which is why BS_, ES_, CBS_, SS_ and DT_ values can be combined with them in one style
// word, and why the same low bit means different things to different controls.
constexpr ULONG WS_DISABLED = 0x40000000u;
constexpr ULONG WS_CLIPCHILDREN = 0x20000000u;
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000u;
constexpr ULONG WS_PARENTCLIP = 0x08000000u;
constexpr ULONG WS_SAVEBITS = 0x04000000u;
constexpr ULONG WS_SYNCPAINT = 0x02000000u;
constexpr ULONG WS_MINIMIZED = 0x01000000u;
constexpr ULONG WS_MAXIMIZED = 0x00800000u;
constexpr ULONG WS_ANIMATE = 0x00400000u;
constexpr ULONG WS_GROUP = 0x00010000u;
constexpr ULONG WS_TABSTOP = 0x00020000u;
constexpr ULONG WS_MULTISELECT = 0x00040000u;

// Class styles.
constexpr ULONG CS_MOVENOTIFY = 0x00000001u;
constexpr ULONG CS_SIZEREDRAW = 0x00000004u;
constexpr ULONG CS_HITTEST = 0x00000008u;
constexpr ULONG CS_PUBLIC = 0x00000010u;
constexpr ULONG CS_FRAME = 0x00000020u;
// This and the four styles below have the same values as their WS_ namesakes, so they can be
// merged into a window's style unchanged. The low class styles cannot: CS_SIZEREDRAW, for one,
// would land on ES_AUTOSCROLL.
constexpr ULONG CS_CLIPCHILDREN = 0x20000000u;
constexpr ULONG CS_CLIPSIBLINGS = 0x10000000u;
constexpr ULONG CS_PARENTCLIP = 0x08000000u;
constexpr ULONG CS_SAVEBITS = 0x04000000u;
constexpr ULONG CS_SYNCPAINT = 0x02000000u;

// Frame creation flags.
constexpr ULONG FCF_TITLEBAR = 0x00000001u;
constexpr ULONG FCF_SYSMENU = 0x00000002u;
constexpr ULONG FCF_MENU = 0x00000004u;
constexpr ULONG FCF_SIZEBORDER = 0x00000008u;
constexpr ULONG FCF_MINBUTTON = 0x00000010u;
constexpr ULONG FCF_MAXBUTTON = 0x00000020u;
constexpr ULONG FCF_MINMAX = 0x00000030u;
constexpr ULONG FCF_VERTSCROLL = 0x00000040u;
constexpr ULONG FCF_HORZSCROLL = 0x00000080u;
constexpr ULONG FCF_DLGBORDER = 0x00000100u;
constexpr ULONG FCF_BORDER = 0x00000200u;
constexpr ULONG FCF_SHELLPOSITION = 0x00000400u;
constexpr ULONG FCF_TASKLIST = 0x00000800u;
constexpr ULONG FCF_NOBYTEALIGN = 0x00001000u;
constexpr ULONG FCF_NOMOVEWITHOWNER = 0x00002000u;
constexpr ULONG FCF_ICON = 0x00004000u;
constexpr ULONG FCF_ACCELTABLE = 0x00008000u;
// Made of 0x003F (title bar, system menu, menu, size border, both buttons), 0x0C00 (shell
// position, task list) and 0xC000 (icon, accelerator table). The menu, icon and accelerator bits
// ask for resources under the window's id, so a program lacking one clears its bit: without
// FCF_ICON the value is 0x8C3F.
constexpr ULONG FCF_STANDARD = 0x0000CC3Fu;

// Frame control ids.
constexpr ULONG FID_SYSMENU = 0x8002;
constexpr ULONG FID_TITLEBAR = 0x8003;
constexpr ULONG FID_MINMAX = 0x8004;
constexpr ULONG FID_MENU = 0x8005;
constexpr ULONG FID_VERTSCROLL = 0x8006;
constexpr ULONG FID_HORZSCROLL = 0x8007;
constexpr ULONG FID_CLIENT = 0x8008;

// System commands.
constexpr USHORT SC_SIZE = 0x8000;
constexpr USHORT SC_MOVE = 0x8001;
constexpr USHORT SC_MINIMIZE = 0x8002;
constexpr USHORT SC_MAXIMIZE = 0x8003;
constexpr USHORT SC_CLOSE = 0x8004;
constexpr USHORT SC_NEXT = 0x8005;
constexpr USHORT SC_APPMENU = 0x8006;
constexpr USHORT SC_SYSMENU = 0x8007;
constexpr USHORT SC_RESTORE = 0x8008;
constexpr USHORT SC_TASKMANAGER = 0x8011;

// Position flags.
constexpr ULONG SWP_SIZE = 0x0001;
constexpr ULONG SWP_MOVE = 0x0002;
constexpr ULONG SWP_ZORDER = 0x0004;
constexpr ULONG SWP_SHOW = 0x0008;
constexpr ULONG SWP_HIDE = 0x0010;
constexpr ULONG SWP_NOREDRAW = 0x0020;
constexpr ULONG SWP_NOADJUST = 0x0040;
constexpr ULONG SWP_ACTIVATE = 0x0080;
constexpr ULONG SWP_DEACTIVATE = 0x0100;
constexpr ULONG SWP_MINIMIZE = 0x0400;
constexpr ULONG SWP_MAXIMIZE = 0x0800;
constexpr ULONG SWP_RESTORE = 0x1000;

// Window words.
constexpr LONG QWL_USER = 0;
constexpr LONG QWS_ID = -1;
constexpr LONG QWL_STYLE = -2;
constexpr LONG QWP_PFNWP = -3;
constexpr LONG QWL_HMQ = -4;
// The four restore words lie two apart, the width of a USHORT, and so are read and written one at
// a time with the UShort calls.
constexpr LONG QWS_XRESTORE = 12;
constexpr LONG QWS_YRESTORE = 14;
constexpr LONG QWS_CXRESTORE = 16;
constexpr LONG QWS_CYRESTORE = 18;

// WinQueryWindow relations.
constexpr LONG QW_NEXT = 0;
constexpr LONG QW_PREV = 1;
constexpr LONG QW_TOP = 2;
constexpr LONG QW_BOTTOM = 3;
constexpr LONG QW_OWNER = 4;
constexpr LONG QW_PARENT = 5;
constexpr LONG QW_FRAMEOWNER = 7;

// Messages.
constexpr ULONG WM_NULL = 0x0000;
constexpr ULONG WM_CREATE = 0x0001;
constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_ENABLE = 0x0004;
constexpr ULONG WM_SHOW = 0x0005;
constexpr ULONG WM_MOVE = 0x0006;
constexpr ULONG WM_SIZE = 0x0007;
constexpr ULONG WM_SETWINDOWPARAMS = 0x000B;
constexpr ULONG WM_QUERYWINDOWPARAMS = 0x000C;
constexpr ULONG WM_ACTIVATE = 0x000D;
constexpr ULONG WM_SETFOCUS = 0x000F;
constexpr ULONG WM_COMMAND = 0x0020;
constexpr ULONG WM_SYSCOMMAND = 0x0021;
constexpr ULONG WM_HELP = 0x0022;
constexpr ULONG WM_PAINT = 0x0023;
constexpr ULONG WM_TIMER = 0x0024;
constexpr ULONG WM_CLOSE = 0x0029;
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_PRESPARAMCHANGED = 0x002F;
constexpr ULONG WM_CONTROL = 0x0030;
constexpr ULONG WM_INITMENU = 0x0033;
constexpr ULONG WM_MENUSELECT = 0x0034;
constexpr ULONG WM_MENUEND = 0x0035;
constexpr ULONG WM_INITDLG = 0x003B;
constexpr ULONG WM_SAVEAPPLICATION = 0x003E;
constexpr ULONG WM_MOUSEMOVE = 0x0070;
constexpr ULONG WM_BUTTON1DOWN = 0x0071;
constexpr ULONG WM_BUTTON1UP = 0x0072;
constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
constexpr ULONG WM_BUTTON2DOWN = 0x0074;
constexpr ULONG WM_BUTTON2UP = 0x0075;
constexpr ULONG WM_CHAR = 0x007A;
constexpr ULONG WM_TRANSLATEACCEL = 0x0047;
constexpr ULONG WM_QUERYTRACKINFO = 0x004E;
// A program numbers its own messages from here up. The codes below belong to the system, including
// the control messages such as BM_, LM_ and MM_, so a private message placed there could be taken
// for one of them.
constexpr ULONG WM_USER = 0x1000;

// Command sources in the low word of WM_COMMAND's mp2.
constexpr USHORT CMDSRC_PUSHBUTTON = 1;
constexpr USHORT CMDSRC_MENU = 2;
constexpr USHORT CMDSRC_ACCELERATOR = 3;
constexpr USHORT CMDSRC_OTHER = 0;

// WinPeekMsg options.
constexpr ULONG PM_REMOVE = 0x0001;
constexpr ULONG PM_NOREMOVE = 0x0000;

// Keyboard: WM_CHAR flags and virtual keys.
constexpr USHORT KC_NONE = 0x0000;
// One WM_CHAR can carry several of these bits, so test them with a mask and not for equality. The
// virtual key is meaningful only with KC_VIRTUALKEY. Releasing a key sends a message as well,
// marked KC_KEYUP; a handler that ignores this bit acts twice for each stroke.
constexpr USHORT KC_CHAR = 0x0001;
constexpr USHORT KC_VIRTUALKEY = 0x0002;
constexpr USHORT KC_SCANCODE = 0x0004;
constexpr USHORT KC_SHIFT = 0x0008;
constexpr USHORT KC_CTRL = 0x0010;
constexpr USHORT KC_ALT = 0x0020;
constexpr USHORT KC_KEYUP = 0x0040;
constexpr USHORT VK_BUTTON1 = 0x01;
constexpr USHORT VK_BUTTON2 = 0x02;
constexpr USHORT VK_BACKSPACE = 0x05;
constexpr USHORT VK_TAB = 0x06;
constexpr USHORT VK_BACKTAB = 0x07;
// VK_NEWLINE is the main Enter key and VK_ENTER the one on the numeric keypad, so code that reacts
// to Enter has to accept both.
constexpr USHORT VK_NEWLINE = 0x08;
constexpr USHORT VK_SHIFT = 0x09;
constexpr USHORT VK_CTRL = 0x0A;
constexpr USHORT VK_ALT = 0x0B;
constexpr USHORT VK_ESC = 0x0F;
constexpr USHORT VK_SPACE = 0x10;
constexpr USHORT VK_PAGEUP = 0x11;
constexpr USHORT VK_PAGEDOWN = 0x12;
constexpr USHORT VK_END = 0x13;
constexpr USHORT VK_HOME = 0x14;
constexpr USHORT VK_LEFT = 0x15;
constexpr USHORT VK_UP = 0x16;
constexpr USHORT VK_RIGHT = 0x17;
constexpr USHORT VK_DOWN = 0x18;
constexpr USHORT VK_INSERT = 0x1A;
constexpr USHORT VK_DELETE = 0x1B;
constexpr USHORT VK_ENTER = 0x1E;
// Function keys are numbered in sequence, Fn being 0x1F + n: F4 is 0x23 and F10 is 0x29. 0x20 is
// also the space character, so the code alone doesn't tell a key from a character.
constexpr USHORT VK_F1 = 0x20;
constexpr USHORT VK_F4 = 0x23;
constexpr USHORT VK_F10 = 0x29;

// Accelerator flags.
constexpr USHORT AF_CHAR = 0x0001;
constexpr USHORT AF_VIRTUALKEY = 0x0002;
constexpr USHORT AF_SCANCODE = 0x0004;
constexpr USHORT AF_SHIFT = 0x0008;
constexpr USHORT AF_CONTROL = 0x0010;
constexpr USHORT AF_ALT = 0x0020;
constexpr USHORT AF_LONEKEY = 0x0040;
constexpr USHORT AF_SYSCOMMAND = 0x0100;
constexpr USHORT AF_HELP = 0x0200;

// Dialog results and ids.
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;
// Lies apart from the ordinary ids so that a dialog that failed can be told from one that was
// answered; a test for non-zero would take it for an answer.
constexpr ULONG DID_ERROR = 0xFFFF;

// Message boxes.
constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_OKCANCEL = 0x0001;
constexpr ULONG MB_RETRYCANCEL = 0x0002;
constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
constexpr ULONG MB_YESNO = 0x0004;
constexpr ULONG MB_YESNOCANCEL = 0x0005;
constexpr ULONG MB_CANCEL = 0x0006;
constexpr ULONG MB_ENTER = 0x0007;
constexpr ULONG MB_ENTERCANCEL = 0x0008;
constexpr ULONG MB_NOICON = 0x0000;
constexpr ULONG MB_ICONQUESTION = 0x0010;
constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
constexpr ULONG MB_ICONASTERISK = 0x0030;
constexpr ULONG MB_ICONHAND = 0x0040;
constexpr ULONG MB_QUERY = MB_ICONQUESTION;
constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
constexpr ULONG MB_CRITICAL = MB_ICONHAND;
constexpr ULONG MB_ERROR = MB_CRITICAL;
constexpr ULONG MB_DEFBUTTON1 = 0x0000;
constexpr ULONG MB_DEFBUTTON2 = 0x0100;
constexpr ULONG MB_DEFBUTTON3 = 0x0200;
constexpr ULONG MB_APPLMODAL = 0x0000;
constexpr ULONG MB_SYSTEMMODAL = 0x1000;
constexpr ULONG MB_HELP = 0x2000;
constexpr ULONG MB_MOVEABLE = 0x4000;
constexpr ULONG MBID_OK = 1;
constexpr ULONG MBID_CANCEL = 2;
constexpr ULONG MBID_ABORT = 3;
constexpr ULONG MBID_RETRY = 4;
constexpr ULONG MBID_IGNORE = 5;
constexpr ULONG MBID_YES = 6;
constexpr ULONG MBID_NO = 7;
constexpr ULONG MBID_HELP = 8;
constexpr ULONG MBID_ENTER = 9;
constexpr ULONG MBID_ERROR = 0xFFFF;

// Alarms.
constexpr ULONG WA_WARNING = 0;
constexpr ULONG WA_NOTE = 1;
constexpr ULONG WA_ERROR = 2;

// System values.
constexpr LONG SV_CXSCREEN = 20;
constexpr LONG SV_CYSCREEN = 21;
constexpr LONG SV_CXMINMAXBUTTON = 33;
constexpr LONG SV_CYMINMAXBUTTON = 34;
// Ours: the point size of the desktop's default font.
constexpr LONG SV_DESKTOPFONTPOINTS = 0x0100;

// Menus.
constexpr ULONG MM_INSERTITEM = 0x0180;
// MM_DELETEITEM also destroys the item's submenu, whereas MM_REMOVEITEM leaves it alive, so that
// it can be inserted elsewhere or must be destroyed by the caller.
constexpr ULONG MM_DELETEITEM = 0x0181;
constexpr ULONG MM_QUERYITEM = 0x0182;
constexpr ULONG MM_SETITEM = 0x0183;
constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
constexpr ULONG MM_STARTMENUMODE = 0x0185;
constexpr ULONG MM_ENDMENUMODE = 0x0186;
constexpr ULONG MM_REMOVEITEM = 0x0188;
constexpr ULONG MM_SELECTITEM = 0x0189;
constexpr ULONG MM_QUERYSELITEMID = 0x018A;
constexpr ULONG MM_QUERYITEMTEXT = 0x018B;
constexpr ULONG MM_QUERYITEMTEXTLENGTH = 0x018C;
constexpr ULONG MM_SETITEMTEXT = 0x018E;
constexpr ULONG MM_ITEMPOSITIONFROMID = 0x018F;
constexpr ULONG MM_ITEMIDFROMPOSITION = 0x0190;
constexpr ULONG MM_QUERYITEMATTR = 0x0191;
// The second parameter holds a mask and then the new values. To disable an item send
// MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED); to enable it, MPFROM2SHORT(MIA_DISABLED, 0).
// Attributes outside the mask stay as they are.
constexpr ULONG MM_SETITEMATTR = 0x0192;
constexpr ULONG MM_ISITEMVALID = 0x0193;
constexpr USHORT MIS_TEXT = 0x0001;
constexpr USHORT MIS_SEPARATOR = 0x0004;
constexpr USHORT MIS_SUBMENU = 0x0010;
constexpr USHORT MIS_SYSCOMMAND = 0x0040;
constexpr USHORT MIS_HELP = 0x0080;
constexpr USHORT MIS_STATIC = 0x0100;
constexpr USHORT MIS_BREAK = 0x0400;
constexpr USHORT MIA_NODISMISS = 0x0020;
constexpr USHORT MIA_FRAMED = 0x1000;
constexpr USHORT MIA_CHECKED = 0x2000;
constexpr USHORT MIA_DISABLED = 0x4000;
constexpr USHORT MIA_HILITED = 0x8000;
// Three meanings share -1, told apart by the message they go with. A reply read with SHORT1FROMMR
// is unsigned, 65535, and never equals -1, so convert it to SHORT before comparing. The same holds
// for the LIT_ values.
constexpr SHORT MIT_END = -1;
constexpr SHORT MIT_NONE = -1;
constexpr SHORT MIT_ERROR = -1;
constexpr SHORT MIT_FIRST = -2;
constexpr SHORT MIT_LAST = -3;

struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  HWND hwndSubMenu;
  ULONG hItem;
};
using PMENUITEM = MENUITEM*;

// Pop-up menu flags.
constexpr ULONG PU_NONE = 0x0000;
// The idItem argument of WinPopupMenu counts only with this flag or PU_SELECTITEM.
constexpr ULONG PU_POSITIONONITEM = 0x0001;
constexpr ULONG PU_HCONSTRAIN = 0x0002;
constexpr ULONG PU_VCONSTRAIN = 0x0004;
constexpr ULONG PU_MOUSEBUTTON1DOWN = 0x0008;
constexpr ULONG PU_MOUSEBUTTON2DOWN = 0x0010;
constexpr ULONG PU_SELECTITEM = 0x0020;
constexpr ULONG PU_MOUSEBUTTON1 = 0x0040;
constexpr ULONG PU_MOUSEBUTTON2 = 0x0080;
constexpr ULONG PU_KEYBOARD = 0x0200;

// Static controls.
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_GROUPBOX = 0x0005;
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG DT_BOTTOM = 0x0800;
constexpr ULONG DT_MNEMONIC = 0x2000;
constexpr ULONG DT_WORDBREAK = 0x4000;

// Buttons.
constexpr ULONG BS_PUSHBUTTON = 0x0000;
// A plain check box or radio button only reports the click, and its owner must send BM_SETCHECK;
// the AUTO kinds change their own mark. These are numbers too: BS_RADIOBUTTON (3) contains the
// bits of 1 and 2.
constexpr ULONG BS_CHECKBOX = 0x0001;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG BS_RADIOBUTTON = 0x0003;
constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
constexpr ULONG BS_HELP = 0x0100;
constexpr ULONG BS_SYSCOMMAND = 0x0200;
constexpr ULONG BS_DEFAULT = 0x0400;
constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;
constexpr ULONG BM_CLICK = 0x0120;
constexpr ULONG BM_QUERYCHECKINDEX = 0x0121;
constexpr ULONG BM_QUERYHILITE = 0x0122;
constexpr ULONG BM_SETHILITE = 0x0123;
constexpr ULONG BM_QUERYCHECK = 0x0124;
constexpr ULONG BM_SETCHECK = 0x0125;
constexpr ULONG BM_SETDEFAULT = 0x0126;
constexpr USHORT BN_CLICKED = 1;

// Entry fields.
constexpr ULONG ES_LEFT = 0x0000;
constexpr ULONG ES_CENTER = 0x0001;
constexpr ULONG ES_RIGHT = 0x0002;
constexpr ULONG ES_AUTOSCROLL = 0x0004;
constexpr ULONG ES_MARGIN = 0x0008;
constexpr ULONG ES_AUTOTAB = 0x0010;
constexpr ULONG ES_READONLY = 0x0020;
constexpr ULONG EM_QUERYCHANGED = 0x0140;
constexpr ULONG EM_QUERYSEL = 0x0141;
constexpr ULONG EM_SETSEL = 0x0142;
constexpr ULONG EM_SETTEXTLIMIT = 0x0143;
constexpr ULONG EM_CUT = 0x0144;
constexpr ULONG EM_COPY = 0x0145;
constexpr ULONG EM_CLEAR = 0x0146;
constexpr ULONG EM_PASTE = 0x0147;
constexpr USHORT EN_CHANGE = 0x0004;
// Ours, posted once a paste is done: the pasted text had characters code page 437 cannot hold,
// which were left out.
constexpr USHORT EN_CHARSLEFTOUT = 0x0100;

// List boxes and combination boxes.
constexpr ULONG CBS_SIMPLE = 0x0001;
constexpr ULONG CBS_DROPDOWN = 0x0002;
constexpr ULONG CBS_DROPDOWNLIST = 0x0004;
constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
constexpr ULONG LM_INSERTITEM = 0x0161;
constexpr ULONG LM_DELETEITEM = 0x0163;
constexpr ULONG LM_SELECTITEM = 0x0164;
constexpr ULONG LM_QUERYSELECTION = 0x0165;
constexpr ULONG LM_SETITEMTEXT = 0x0166;
constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;
constexpr ULONG LM_QUERYITEMTEXT = 0x0168;
constexpr ULONG LM_DELETEALL = 0x016E;
// Positions sent and errors returned overlap: -2 is LIT_SORTASCENDING when inserting but
// LIT_MEMERROR in the reply, and -3 likewise is LIT_SORTDESCENDING or LIT_ERROR.
constexpr SHORT LIT_CURSOR = -4;
constexpr SHORT LIT_ERROR = -3;
constexpr SHORT LIT_MEMERROR = -2;
constexpr SHORT LIT_NONE = -1;
constexpr SHORT LIT_FIRST = -1;
constexpr SHORT LIT_END = -1;
constexpr SHORT LIT_SORTASCENDING = -2;
constexpr SHORT LIT_SORTDESCENDING = -3;
// Equal to BN_CLICKED. Notification codes are unique only within one kind of control, so a
// WM_CONTROL handler has to look at the control's id before the code.
constexpr USHORT CBN_EFCHANGE = 1;
constexpr USHORT CBN_LBSELECT = 3;

// Presentation parameters.
constexpr ULONG PP_FOREGROUNDCOLOR = 1;
constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;
constexpr ULONG PP_BACKGROUNDCOLOR = 3;
constexpr ULONG PP_BACKGROUNDCOLORINDEX = 4;
constexpr ULONG PP_BORDERCOLOR = 13;
constexpr ULONG PP_BORDERCOLORINDEX = 14;
constexpr ULONG PP_FONTNAMESIZE = 15;
constexpr ULONG QPF_NOINHERIT = 0x0001;
constexpr ULONG QPF_ID1COLORINDEX = 0x0002;
constexpr ULONG QPF_ID2COLORINDEX = 0x0004;

// Colour indices of the default colour table.
constexpr LONG CLR_ERROR = -255;
// Indices are signed. Kept in a ULONG, CLR_WHITE reads 0xFFFFFFFE and must be converted back to
// LONG before it is compared or ordered.
constexpr LONG CLR_DEFAULT = -3;
constexpr LONG CLR_WHITE = -2;
constexpr LONG CLR_BLACK = -1;
constexpr LONG CLR_BACKGROUND = 0;
constexpr LONG CLR_BLUE = 1;
constexpr LONG CLR_RED = 2;
constexpr LONG CLR_PINK = 3;
constexpr LONG CLR_GREEN = 4;
constexpr LONG CLR_CYAN = 5;
constexpr LONG CLR_YELLOW = 6;
constexpr LONG CLR_NEUTRAL = 7;
// From here on each index is 8 above its brighter partner: CLR_RED (2) and CLR_DARKRED (10),
// CLR_YELLOW (6) and CLR_BROWN (14).
constexpr LONG CLR_DARKGRAY = 8;
constexpr LONG CLR_DARKBLUE = 9;
constexpr LONG CLR_DARKRED = 10;
constexpr LONG CLR_DARKPINK = 11;
constexpr LONG CLR_DARKGREEN = 12;
constexpr LONG CLR_DARKCYAN = 13;
constexpr LONG CLR_BROWN = 14;
constexpr LONG CLR_PALEGRAY = 15;

// Clipboard.
constexpr ULONG CF_TEXT = 1;
constexpr ULONG CFI_POINTER = 0x0400;

// Drag and drop answers.
constexpr ULONG DM_DRAGOVER = 0x032E;
// Being 0, this is also what a procedure answers when it returns a null result. DOR_NODROP refuses
// only the present spot, so the question is asked again as the pointer moves; DOR_NEVERDROP ends
// the asking for that window.
constexpr USHORT DOR_NODROP = 0;
constexpr USHORT DOR_DROP = 1;
constexpr USHORT DOR_NODROPOP = 2;
constexpr USHORT DOR_NEVERDROP = 3;

// The anchor block comes first and goes last: the queue is created after it, windows after the
// queue, and they are taken down in the reverse order.
HAB WinInitialize(ULONG options);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
HAB WinQueryAnchorBlock(HWND hwnd);

BOOL WinRegisterClass(HAB hab, PCSZ className, PFNWP proc, ULONG style, ULONG cbWindowData);
// WM_CREATE is sent before this call returns, so the window procedure runs while the caller has no
// handle yet. Anything the procedure needs at that point has to come through ctlData.
HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                     LONG cy, HWND owner, HWND insertBehind, ULONG id, PVOID ctlData,
                     PVOID presParams);
// Returns the frame and stores the client window through clientOut. Destroying the frame takes the
// client with it.
HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, PULONG createFlags, PCSZ clientClass,
                        PCSZ title, ULONG clientStyle, HMODULE resource, ULONG id, PHWND clientOut);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
// Returns the previous procedure. The new one must pass on to it the messages it does not handle,
// or the control loses its normal behaviour.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Returns before the message is handled, so a pointer in mp1 or mp2 must stay valid until the
// receiver has finished with it; a local buffer suits only WinSendMsg.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Gives FALSE for WM_QUIT, which ends the usual message loop. A zero filter with first and last
// both 0 accepts every message.
BOOL WinGetMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last);
BOOL WinPeekMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last, ULONG options);
MRESULT WinDispatchMsg(HAB hab, PQMSG qmsg);
// Waits for an event semaphore; on a thread with a queue it serves incoming sends meanwhile.
APIRET WinWaitEventSem(HEV hev, ULONG timeoutMs);

HWND WinWindowFromID(HWND parent, ULONG id);
// Copies the window's class name (a predefined class as "#n") and returns its length; 0 for no
// window.
LONG WinQueryClassName(HWND hwnd, LONG cchMax, PCHAR buffer);
BOOL WinSetOwner(HWND hwnd, HWND owner);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
BOOL WinSetWindowText(HWND hwnd, PCSZ text);
// cchMax includes the closing zero, which WinQueryWindowTextLength does not count: a text of 5
// characters needs a buffer of 6.
LONG WinQueryWindowText(HWND hwnd, LONG cchMax, PCHAR buffer);
LONG WinQueryWindowTextLength(HWND hwnd);
BOOL WinSetWindowPos(HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinQueryWindowPos(HWND hwnd, PSWP swp);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL rect);
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL enable);
BOOL WinSetFocus(HWND desktop, HWND hwnd);
HWND WinQueryFocus(HWND desktop);
HWND WinQueryActiveWindow(HWND desktop);
BOOL WinInvalidateRect(HWND hwnd, PRECTL rect, BOOL includeChildren);
// Pair each call with WinEndPaint. A WM_PAINT handler that skips them leaves the area marked as
// needing paint, and the message comes again.
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL rect);
BOOL WinEndPaint(HPS hps);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT value);
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG value);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cb, PVOID value);
// Looks for id1 and then id2, reports through idFound which one it found, and searches the owners
// as well unless QPF_NOINHERIT is set. The result is the number of bytes stored, 0 when nothing
// was found.
ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG idFound, ULONG cb, PVOID value,
                        ULONG options);

HWND WinLoadMenu(HWND owner, HMODULE resource, ULONG id);
BOOL WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags);

// Only loads the dialog; the caller runs it with WinProcessDlg and destroys it afterwards.
// WinDlgBox does all three. createParams reaches the procedure as mp2 of WM_INITDLG.
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE resource, ULONG id,
                PVOID createParams);
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE resource, ULONG id,
                PVOID createParams);
ULONG WinProcessDlg(HWND dialog);
// Ends the modal run and supplies its result but does not destroy the window, so the caller can
// still read the controls before calling WinDestroyWindow.
BOOL WinDismissDlg(HWND dialog, ULONG result);
MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG cchMax, PSZ buffer);
BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);

ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG id, ULONG style);
LONG WinLoadString(HAB hab, HMODULE resource, ULONG id, LONG cchMax, PSZ buffer);
// Messages have a table of their own, apart from the strings, so the same id can name a different
// text in each.
LONG WinLoadMessage(HAB hab, HMODULE resource, ULONG id, LONG cchMax, PSZ buffer);
BOOL WinAlarm(HWND desktop, ULONG style);
LONG WinQuerySysValue(HWND desktop, LONG index);

// Other programs are kept out until WinCloseClipbrd, so each path after a successful open has to
// reach it.
BOOL WinOpenClipbrd(HAB hab);
BOOL WinCloseClipbrd(HAB hab);
BOOL WinEmptyClipbrd(HAB hab);
BOOL WinQueryClipbrdFmtInfo(HAB hab, ULONG fmt, PULONG fmtInfo);
