#pragma once
// The multi-line entry field: single-byte text with one-level undo and a changed flag.

#include "platform/pm/pmwin.h"

using IPT = LONG;  // insertion point: a character offset
using PIPT = IPT*;

// Styles.
constexpr ULONG MLS_WORDWRAP = 0x00000001u;
constexpr ULONG MLS_BORDER = 0x00000002u;
constexpr ULONG MLS_VSCROLL = 0x00000004u;
constexpr ULONG MLS_HSCROLL = 0x00000008u;
constexpr ULONG MLS_READONLY = 0x00000010u;
constexpr ULONG MLS_IGNORETAB = 0x00000020u;
constexpr ULONG MLS_DISABLEUNDO = 0x00000040u;

// Messages.
constexpr ULONG MLM_SETTEXTLIMIT = 0x01B0;
constexpr ULONG MLM_QUERYTEXTLIMIT = 0x01B1;
constexpr ULONG MLM_SETREADONLY = 0x01B8;
constexpr ULONG MLM_QUERYREADONLY = 0x01B9;
constexpr ULONG MLM_QUERYCHANGED = 0x01BA;
constexpr ULONG MLM_SETCHANGED = 0x01BB;
constexpr ULONG MLM_QUERYLINECOUNT = 0x01BC;
constexpr ULONG MLM_QUERYTEXTLENGTH = 0x01C0;
constexpr ULONG MLM_FORMAT = 0x01C3;
constexpr ULONG MLM_SETIMPORTEXPORT = 0x01C4;
constexpr ULONG MLM_IMPORT = 0x01C5;
constexpr ULONG MLM_EXPORT = 0x01C6;
constexpr ULONG MLM_DELETE = 0x01C7;
constexpr ULONG MLM_INSERT = 0x01CA;
constexpr ULONG MLM_SETSEL = 0x01CB;
constexpr ULONG MLM_QUERYSEL = 0x01CC;
constexpr ULONG MLM_QUERYSELTEXT = 0x01CD;
constexpr ULONG MLM_QUERYUNDO = 0x01CE;
constexpr ULONG MLM_UNDO = 0x01CF;
constexpr ULONG MLM_RESETUNDO = 0x01D0;
constexpr ULONG MLM_QUERYFONT = 0x01D1;
constexpr ULONG MLM_SETFONT = 0x01D2;
constexpr ULONG MLM_SETTEXTCOLOR = 0x01D3;
constexpr ULONG MLM_QUERYTEXTCOLOR = 0x01D4;
constexpr ULONG MLM_SETBACKCOLOR = 0x01D5;
constexpr ULONG MLM_QUERYBACKCOLOR = 0x01D6;
constexpr ULONG MLM_CUT = 0x01DA;
constexpr ULONG MLM_COPY = 0x01DB;
constexpr ULONG MLM_PASTE = 0x01DC;
constexpr ULONG MLM_CLEAR = 0x01DD;
constexpr ULONG MLM_ENABLEREFRESH = 0x01DE;
constexpr ULONG MLM_DISABLEREFRESH = 0x01DF;
// Operation ids that MLM_QUERYUNDO names for the user's own edits.
constexpr ULONG MLM_TYPING = 0x01E0;  // ours: typing and deleting characters

// Import and export formats.
constexpr ULONG MLFIE_CFTEXT = 0;
constexpr ULONG MLFIE_NOTRANS = 1;
constexpr ULONG MLFIE_WINFMT = 2;

// MLM_QUERYSEL selectors.
constexpr ULONG MLFQS_MINMAXSEL = 0;
constexpr ULONG MLFQS_MINSEL = 1;
constexpr ULONG MLFQS_MAXSEL = 2;
constexpr ULONG MLFQS_ANCHORSEL = 3;
constexpr ULONG MLFQS_CURSORSEL = 4;

// Notifications sent to the owner with WM_CONTROL.
constexpr USHORT MLN_CHANGE = 0x0006;
// Ours, posted once a paste is done: the pasted text had characters code page 437 cannot hold,
// which were left out.
constexpr USHORT MLN_CHARSLEFTOUT = 0x0101;
