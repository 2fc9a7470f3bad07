/*
 * Builds the four dialog templates as compile-time constants. Control makes one item, an item
 * array goes to Dialog, and kDialogs collects the results under the ids that WinLoadDlg and
 * WinDlgBox are given. WithPresParams wraps either an item or a whole dialog to add a colour or
 * font. The definitions hold pointers to the arrays and texts, not copies, so everything they
 * refer to stays at namespace scope.
 */
#pragma once
// The dialog templates. Positions are dialog units, lower-left corner first; every control and
// every dialog is created visible.

#include <iterator>

#include "platform/pm/pmmle.h"
#include "platform/pm/resource.h"
#include "resources/ids.h"

#ifndef TESSARY_VERSION
#error "TESSARY_VERSION must name the product version"
#endif

namespace res {

// WS_GROUP opens a group that runs up to the next item carrying it, so the order of the items in
// an array decides the groups. In kFindItems the Find button opens one, and Find Next and Help,
// which lack the flag, belong to it.
inline constexpr ULONG kStaticText = SS_TEXT | DT_LEFT | WS_GROUP;
// DT_MNEMONIC turns the tilde of the text into an underlined letter; without it, as in
// kStaticText, a tilde would be drawn as it stands.
inline constexpr ULONG kStaticLabel = SS_TEXT | DT_RIGHT | DT_MNEMONIC | WS_GROUP;
// Has no WS_GROUP, so the first centred line of a dialog must add it, as the product name does.
inline constexpr ULONG kStaticCentred = SS_TEXT | DT_CENTER;
inline constexpr ULONG kDropDownList = CBS_DROPDOWNLIST | WS_TABSTOP;
inline constexpr ULONG kEntryField = ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP;
inline constexpr ULONG kNotesField = MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | WS_TABSTOP | WS_GROUP;
inline constexpr ULONG kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
inline constexpr ULONG kDefaultButton = BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP;
inline constexpr ULONG kButton = BS_PUSHBUTTON | WS_TABSTOP;
// BS_HELP makes the button send WM_HELP instead of WM_COMMAND. There is no WS_TABSTOP, so the Tab
// key passes the button by.
inline constexpr ULONG kHelpButton = BS_PUSHBUTTON | BS_HELP;
// Clicking a Help button leaves the focus where it was, so help is about that control.
inline constexpr ULONG kHelpButtonNoFocus = kHelpButton | BS_NOPOINTERFOCUS;

inline constexpr ULONG kDialogFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;

// Adds WS_VISIBLE to every style, so the style constants leave it out, and starts with no
// presentation parameters.
inline constexpr DlgItemDef Control(PCSZ className, USHORT id, PCSZ text, ULONG style, SHORT x,
                                    SHORT y, SHORT cx, SHORT cy) {
  return {className, id, text, style | WS_VISIBLE, x, y, cx, cy, nullptr, 0};
}

// Attaches presentation parameters to a control or a dialog.
template <class Def, std::size_t N>
constexpr Def WithPresParams(Def def, const PresParamDef (&params)[N]) {
  // The definition came in by value, so this changes a copy, but the copy points at the caller's
  // array. The count is deduced from the array type and cannot drift from it.
  def.presParams = params;
  def.presParamCount = N;
  return def;
}

// A combo box's height includes its dropped-down list, and its entry field sits at the top. The
// deck box starts at y 48 and is 35 high, so its field ends at 83, level with the label at 72 to
// 80; the box itself reaches down behind the rows below.
inline constexpr DlgItemDef kColorsItems[] = {
    Control(WC_STATIC, ID_NONE, "Background Deck:", kStaticText, 6, 72, 72, 8),
    Control(WC_COMBOBOX, IDC_COLORS_BGDECK, "", kDropDownList, 85, 48, 70, 35),
    Control(WC_STATIC, ID_NONE, "~Foreground Card:", kStaticLabel, 8, 54, 70, 8),
    Control(WC_COMBOBOX, IDC_COLORS_FGCARD, "", kDropDownList, 85, 21, 70, 42),
    Control(WC_STATIC, ID_NONE, "~Background Card:", kStaticLabel, 6, 36, 72, 8),
    Control(WC_COMBOBOX, IDC_COLORS_BGCARD, "", kDropDownList, 85, 0, 70, 43),
    Control(WC_BUTTON, IDC_COLORS_APPLY, "~Apply", kDefaultButton, 6, 7, 38, 13),
    Control(WC_BUTTON, IDC_HELP, "Help", kHelpButtonNoFocus, 50, 7, 38, 13),
};

// Insert Card is a plain button, so this dialog has no default button, unlike the other three.
inline constexpr DlgItemDef kNewCardItems[] = {
    Control(WC_STATIC, ID_NONE, "Tab text (Lastname)", kStaticText, 5, 83, 86, 8),
    Control(WC_ENTRYFIELD, IDC_NEWCARD_TABTEXT, "", kEntryField, 7, 71, 69, 8),
    Control(WC_STATIC, IDC_NEWCARD_NOTESLABEL, "Notes (Address)", kStaticText, 5, 61, 67, 8),
    Control(WC_MLE, IDC_NEWCARD_NOTES, "", kNotesField, 1, 0, 217, 57),
    Control(WC_BUTTON, IDC_NEWCARD_INSERT, "~Insert Card", kButton, 96, 67, 57, 14),
    Control(WC_BUTTON, IDC_HELP, "Help", kHelpButton, 165, 67, 40, 14),
};

// Red, green and blue 255 as a 0x00RRGGBB value.
inline constexpr ULONG kWhiteRgb = 0x00FFFFFFu;
// The entry stores the address of kWhiteRgb, which is why the colour is a named object and not a
// literal. It is attached to the dialog itself in kDialogs, not to one control.
inline constexpr PresParamDef kNewCardPresParams[] = {
    {PP_BACKGROUNDCOLOR, sizeof kWhiteRgb, &kWhiteRgb},
};

inline constexpr DlgItemDef kFindItems[] = {
    Control(WC_STATIC, ID_NONE, "Find:", kStaticText, 2, 32, 22, 8),
    Control(WC_ENTRYFIELD, IDC_FIND_TEXT, "", kEntryField, 30, 34, 134, 8),
    Control(WC_BUTTON, IDC_FIND_CASE, "Case ~sensitive", kCheckBox, 26, 19, 80, 10),
    Control(WC_BUTTON, IDC_FIND_FIND, "~Find", kDefaultButton, 6, 3, 40, 14),
    Control(WC_BUTTON, IDC_FIND_NEXT, "Find ~Next", kButton, 62, 3, 51, 14),
    Control(WC_BUTTON, IDC_HELP, "Help", kHelpButtonNoFocus, 125, 3, 40, 14),
};

// The size includes the terminating zero.
inline constexpr char kProductNameFont[] = "24.Tms Rmn";
inline constexpr PresParamDef kProductNamePresParams[] = {
    {PP_FONTNAMESIZE, sizeof kProductNameFont, kProductNameFont},
};

// TESSARY_VERSION has to be a string literal, since it is joined to "Tessary " by literal
// concatenation. The text lines are centred by their box: 8 units left, 260 wide and 8 right make
// the dialog's 276.
inline constexpr DlgItemDef kProductInfoItems[] = {
    WithPresParams(Control(WC_STATIC, ID_NONE, "Tessary " TESSARY_VERSION,
                           kStaticCentred | WS_GROUP, 8, 96, 260, 24),
                   kProductNamePresParams),
    Control(WC_STATIC, ID_NONE, "Tessary is owned by Olvane.", kStaticCentred, 8, 66, 260, 8),
    Control(WC_STATIC, ID_NONE, "Made by the Tessary developers.", kStaticCentred, 8, 52, 260, 8),
    Control(WC_BUTTON, IDC_OK, "OK", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 74, 8, 45, 15),
};

// The item count comes from the array type, so adding a control to an array needs no other change
// here.
template <std::size_t N>
constexpr DlgTemplateDef Dialog(USHORT id, PCSZ title, ULONG frameFlags, SHORT x, SHORT y, SHORT cx,
                                SHORT cy, const DlgItemDef (&items)[N]) {
  return {id, title, frameFlags, WS_VISIBLE, x, y, cx, cy, items, N, nullptr, 0};
}

inline constexpr DlgTemplateDef kDialogs[] = {
    Dialog(IDD_COLORS, "Configure Colors", kDialogFrame | FCF_NOBYTEALIGN, 9, 5, 168, 90,
           kColorsItems),
    WithPresParams(Dialog(IDD_NEWCARD, "New Card", kDialogFrame, 163, 3, 218, 95, kNewCardItems),
                   kNewCardPresParams),
    Dialog(IDD_FIND, "Find Card", kDialogFrame | FCF_NOBYTEALIGN, 205, 3, 174, 48, kFindItems),
    Dialog(IDD_PRODUCTINFO, "Product information", kDialogFrame | FCF_NOBYTEALIGN, 9, 17, 276, 137,
           kProductInfoItems),
};

}  // namespace res
