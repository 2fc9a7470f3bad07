// The program's resource tables against the rows the program's behaviour is written for. The
// expected rows are written out here by hand, with literal numbers, not derived from the tables.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pm/pmmle.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace {

// Reads the resource set straight from memory, with no window created, and compares it with rows
// written out by hand. Small helpers bring the tables into a comparable shape: one turns id and
// text pairs into a map, one flattens a nested menu into rows, and others find a menu or dialog by
// id and give null when there is none. Menu items, accelerators and dialog controls are compared
// by position, so their order counts. Strings, messages and help items go through maps, so there
// only ids and contents count.
const ResourceSet& R() {
  return tessaryResources;
}

// Constructing a std::string from a null pointer is undefined, so null becomes a visible marker. A
// missing text then fails against an expected "" instead of passing for an empty one.
std::string Text(PCSZ s) {
  return s == nullptr ? std::string("<null>") : std::string(s);
}

// ---- strings and messages ----

std::map<USHORT, std::string> AsMap(const StringDef* defs, std::size_t count) {
  std::map<USHORT, std::string> m;
  for (std::size_t i = 0; i < count; ++i) {
    // emplace keeps the first entry and returns false for a repeated id. Without this check a
    // duplicate would vanish, and the map could still equal the expected one.
    EXPECT_TRUE(m.emplace(defs[i].id, Text(defs[i].text)).second) << "duplicate id " << defs[i].id;
  }
  return m;
}

// Comparing whole maps catches a missing id, an extra id and a changed text alike. Ids 49 to 63
// are the colour names, one unbroken run that agrees with IDS_COLORNAME_FIRST and COLORNAME_COUNT
// in the last test: 49 + 15 - 1 = 63.
TEST(ResourceTables, StringTable) {
  const std::map<USHORT, std::string> expected = {
      {1, "*"},           {2, "Tessary"},      {3, "TESSARY.HLP"},
      {4, "Open"},        {5, "Tessary Help"}, {6, "Save"},
      {7, "Untitled"},    {8, " - "},          {9, "Object Class"},
      {10, "Font"},       {49, "Black"},       {50, "Blue"},
      {51, "Red"},        {52, "Pink"},        {53, "Green"},
      {54, "Cyan"},       {55, "Yellow"},      {56, "Dark Gray"},
      {57, "Dark Blue"},  {58, "Dark Red"},    {59, "Dark Pink"},
      {60, "Dark Green"}, {61, "Dark Cyan"},   {62, "Brown"},
      {63, "Pale Gray"},
  };
  EXPECT_EQ(AsMap(R().strings, R().stringCount), expected);
}

TEST(ResourceTables, MessageTable) {
  const std::map<USHORT, std::string> expected = {
      {1, "Initialization failed."},
      {2, "Failed to create main window."},
      {3, "Cannot open input file."},
      {4, "Cannot open output file."},
      {10, "Failed to load help manager."},
      {11, "Failed to load string."},
      {13, "Failed to display help panel."},
      {14, "Cannot load Exit List processor."},
      {16, "The file exists.  Do you want to overwrite it?"},
      {18, "Failed to Undo."},
      {25, "Your tutorial can replace this message."},
      {28,
       "The font selected is not compliant with the ISO 9241 standard on the 9515, 9517, "
       "or 9518 displays."},
      {29, "The font selected is not tested for compliance with the ISO 9241 standard."},
      {30, "The file has changed.  Do you want to save it?"},
      {33, "Delete the current card?"},
      {34, "Cannot insert card.  The database for this file is full."},
      {35, "There is no current card to print."},
      {36, "Cannot print.  There is no printer: no print spooler (lp) and no printer port."},
      {37, "Cannot print.  The printer cannot be opened."},
      {38,
       "Cannot print.  The printer did not take the text; check that a default printer is set "
       "up."},
      {39,
       "Changes that were not saved were kept when Tessary last ended.  Do you want to restore "
       "them?"},
      {40, "The file %1 has been changed by another program.  Do you want to overwrite it?"},
      {41, "The file %1 is already open in another copy of Tessary."},
      {42, "The file %1 is not a card file."},
      {43, "%1 is not a regular file.  Cards can be kept only in a regular file."},
      {44, "Some of the pasted characters cannot be kept on a card and were left out."},
  };
  // Kept in a variable because the length check below walks the texts really in the table. The
  // longest text that passes has 255 characters, which with its terminating null fills the 256
  // bytes.
  const auto actual = AsMap(R().messages, R().messageCount);
  EXPECT_EQ(actual, expected);
  // Every message must fit the 256-byte buffer it is shown from.
  for (const auto& [id, text] : actual)
    EXPECT_LT(text.size(), 256u) << id;
}

// ---- menus ----

enum class Kind { kSubmenu, kCommand, kSeparator };

// One menu entry, its nesting reduced to the id of its parent, so that a menu with submenus can be
// written and compared as a flat list.
struct MenuRow {
  USHORT parent;  // 0: directly in the menu
  USHORT id;      // 0: separator
  const char* text;
  Kind kind;
};

// Puts each top-level item directly before its own children: {0, 1000} for File comes first, then
// the rows whose parent is 1000, then {0, 2000} for Edit. Two levels are read. A top-level command
// such as ~Delete has no children and gives a single row.
std::vector<MenuRow> Flatten(const MenuDef& menu) {
  std::vector<MenuRow> rows;
  auto add = [&](USHORT parent, const MenuItemDef& item) {
    Kind kind = Kind::kCommand;
    if (item.style & MIS_SUBMENU) kind = Kind::kSubmenu;
    // Tested last, so an item with both bits counts as a separator. ExpectItemStates rejects such
    // an item, as it wants a separator's style to be MIS_SEPARATOR alone.
    if (item.style & MIS_SEPARATOR) kind = Kind::kSeparator;
    rows.push_back({parent, item.id, item.text, kind});
  };
  for (std::size_t i = 0; i < menu.itemCount; ++i) {
    const MenuItemDef& top = menu.items[i];
    add(0, top);
    for (std::size_t j = 0; j < top.itemCount; ++j)
      add(top.id, top.items[j]);
  }
  return rows;
}

// The pointer leads into the resource table itself, so the caller has nothing to free. The first
// match wins. PopupMenu pins the menu count at 2, and with ids 1 and 2 both found, neither can
// occur twice.
const MenuDef* FindMenu(USHORT id) {
  for (std::size_t i = 0; i < R().menuCount; ++i) {
    if (R().menus[i].id == id) return &R().menus[i];
  }
  return nullptr;
}

// A failed ASSERT returns from this helper only, and the calling test goes on. That is why MenuBar
// and PopupMenu test the result of FindMenu again before they use it.
void ExpectMenu(USHORT menuId, const std::vector<MenuRow>& expected) {
  const MenuDef* menu = FindMenu(menuId);
  ASSERT_NE(menu, nullptr) << "menu " << menuId;
  const auto actual = Flatten(*menu);
  // The sizes have to agree before the loop, which indexes the actual rows by the expected count
  // and would otherwise run past the end of a shorter menu.
  ASSERT_EQ(actual.size(), expected.size()) << "menu " << menuId;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("menu " + std::to_string(menuId) + " row " + std::to_string(i));
    EXPECT_EQ(actual[i].parent, expected[i].parent);
    EXPECT_EQ(actual[i].id, expected[i].id);
    EXPECT_EQ(actual[i].kind, expected[i].kind);
    // A separator's text is not compared, so the "" in its expected rows is only a filler.
    if (expected[i].kind != Kind::kSeparator) {
      EXPECT_EQ(Text(actual[i].text), expected[i].text);
    }
  }
}

// Item styles and attributes: every item starts enabled and unchecked, separators disabled, and
// only submenus carry items.
void ExpectItemStates(const MenuItemDef* items, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const MenuItemDef& item = items[i];
    SCOPED_TRACE("item " + std::to_string(item.id) + " " + Text(item.text));
    if (item.style & MIS_SEPARATOR) {
      EXPECT_EQ(item.id, 0);
      EXPECT_EQ(item.style, MIS_SEPARATOR);
      EXPECT_EQ(item.attribute, MIA_DISABLED);
    } else {
      // With the submenu bit masked off, the style has to be exactly MIS_TEXT, so any further
      // style bit fails.
      EXPECT_EQ(item.style & ~MIS_SUBMENU, MIS_TEXT);
      EXPECT_EQ(item.attribute, 0);
    }
    // Holds in both directions: the submenu bit without items fails, and so do items without the
    // bit. An items pointer with a count of 0 does not count as having items.
    EXPECT_EQ((item.style & MIS_SUBMENU) != 0, item.items != nullptr && item.itemCount > 0);
    // The recursion ends at an item whose count is 0: the loop does not run, so a null items
    // pointer is not read. Unlike Flatten, this follows the items to any depth.
    ExpectItemStates(item.items, item.itemCount);
  }
}

// In the texts, ~ stands before the mnemonic letter and the tab sets off the shortcut shown beside
// the name. That shortcut is only text; the key itself is bound in the accelerator table, so the
// two have to change together. For example, item 2200 shows Shift+Delete here, and
// AcceleratorTable expects Shift with VK_DELETE to give 2200.
TEST(ResourceTables, MenuBar) {
  const Kind S = Kind::kSubmenu, C = Kind::kCommand, X = Kind::kSeparator;
  ExpectMenu(1, {
                    {0, 1000, "~File", S},
                    {1000, 1100, "~New", C},
                    {1000, 1200, "~Open...", C},
                    {1000, 0, "", X},
                    {1000, 1300, "~Save", C},
                    {1000, 1400, "Save ~as...", C},
                    {1000, 0, "", X},
                    {1000, 5000, "Print ~All", C},
                    {1000, 5001, "~Print Current", C},
                    {0, 2000, "~Edit", S},
                    {2000, 2100, "~Undo\tAlt+Backspace", C},
                    {2000, 0, "", X},
                    {2000, 2200, "Cu~t\tShift+Delete", C},
                    {2000, 2300, "~Copy\tCtrl+Insert", C},
                    {2000, 2400, "~Paste\tShift+Insert", C},
                    {2000, 0, "", X},
                    {2000, 2500, "Cl~ear\tDelete", C},
                    {2000, 2600, "Card to Clipboard", C},
                    {0, 3000, "~Options", S},
                    {3000, 3100, "~Colors...", C},
                    {3000, 3300, "~Font...", C},
                    {0, 6000, "~New", C},
                    {0, 4000, "~Delete", C},
                    {0, 7000, "~Find", C},
                    {0, 9000, "~Help", S},
                    {9000, 9400, "Help ~index", C},
                    {9000, 9200, "~General help", C},
                    {9000, 9100, "~Using help", C},
                    {9000, 9300, "~Keys", C},
                    {9000, 0, "", X},
                    {9000, 9600, "~Product information", C},
                });
  const MenuDef* bar = FindMenu(1);
  ASSERT_NE(bar, nullptr);
  ExpectItemStates(bar->items, bar->itemCount);
}

// Ids 5000 and 5001 are the same as those of the two print items in the File menu, so a choice
// from either menu carries the same command id.
TEST(ResourceTables, PopupMenu) {
  ExpectMenu(
      2, {{0, 5000, "Print ~All", Kind::kCommand}, {0, 5001, "~Print Current", Kind::kCommand}});
  const MenuDef* popup = FindMenu(2);
  ASSERT_NE(popup, nullptr);
  ExpectItemStates(popup->items, popup->itemCount);
  EXPECT_EQ(R().menuCount, 2u);
}

// ---- accelerators ----

TEST(ResourceTables, AcceleratorTable) {
  ASSERT_EQ(R().accelTableCount, 1u);
  const AccelTableDef& table = R().accelTables[0];
  EXPECT_EQ(table.id, 1);
  struct Row {
    USHORT fs, key, cmd;
  };
  const std::vector<Row> expected = {
      {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 2100},
      {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 2200},
      {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 2300},
      {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, 2400},
      {AF_VIRTUALKEY, VK_DELETE, 2500},  // Delete alone clears; it never deletes a card
  };
  // Entries are matched by position, so a reordered table fails even with the same keys in it. The
  // flags have to match as a whole, because they alone tell some entries apart: VK_DELETE gives
  // 2200 with AF_SHIFT and 2500 without it.
  ASSERT_EQ(table.count, expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(table.entries[i].fs, expected[i].fs);
    EXPECT_EQ(table.entries[i].key, expected[i].key);
    EXPECT_EQ(table.entries[i].cmd, expected[i].cmd);
  }
}

// ---- dialogs ----

const DlgTemplateDef* FindDialog(USHORT id) {
  for (std::size_t i = 0; i < R().dialogCount; ++i) {
    if (R().dialogs[i].id == id) return &R().dialogs[i];
  }
  return nullptr;
}

// The expected form of one control. As usual in Presentation Manager, y counts upward from the
// bottom edge: in the Find dialog the "Find:" label is at y 32 and the push buttons below it are
// at y 3.
struct ControlRow {
  PCSZ className;
  USHORT id;
  const char* text;
  ULONG style;
  SHORT x, y, cx, cy;
};

// The expected form of one dialog, with its controls in the order in which the template lists
// them.
struct DialogRow {
  USHORT id;
  const char* title;
  ULONG frameFlags;
  SHORT x, y, cx, cy;
  std::vector<ControlRow> controls;
};

// The flags the four dialogs share. Those that also need FCF_NOBYTEALIGN add it in their own test;
// New Card uses this value as it is.
constexpr ULONG kFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
constexpr ULONG V = WS_VISIBLE;

void ExpectDialog(const DialogRow& e) {
  const DlgTemplateDef* d = FindDialog(e.id);
  ASSERT_NE(d, nullptr) << "dialog " << e.id;
  SCOPED_TRACE("dialog " + std::to_string(e.id));
  EXPECT_EQ(Text(d->title), e.title);
  EXPECT_EQ(d->frameFlags, e.frameFlags);
  EXPECT_EQ(d->style, WS_VISIBLE);
  EXPECT_EQ(d->x, e.x);
  EXPECT_EQ(d->y, e.y);
  EXPECT_EQ(d->cx, e.cx);
  EXPECT_EQ(d->cy, e.cy);
  // Stops at a different count, since the loop indexes the template's items by the expected rows
  // and would read past the end of a shorter list.
  ASSERT_EQ(d->itemCount, e.controls.size());
  for (std::size_t i = 0; i < e.controls.size(); ++i) {
    const ControlRow& c = e.controls[i];
    const DlgItemDef& a = d->items[i];
    SCOPED_TRACE("control " + std::to_string(i) + " " + c.text);
    // Compares the characters and not the pointers, so the table and this test need not share one
    // copy of the class name.
    EXPECT_STREQ(a.className, c.className);
    EXPECT_EQ(a.id, c.id);
    EXPECT_EQ(Text(a.text), c.text);
    // The styles are streamed in hex as well, because single flag bits are hard to make out in the
    // decimal values EXPECT_EQ prints.
    EXPECT_EQ(a.style, c.style) << std::hex << a.style << " vs " << c.style;
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(a.cx, c.cx);
    EXPECT_EQ(a.cy, c.cy);
  }
}

// Three labels share the id 0xFFFF, so controls can be matched only by position, not by id. A
// drop-down's height includes its opened list, which is why the rectangles overlap: control 102
// spans y 21 to 63, while control 106 already starts at 48.
TEST(ResourceTables, ColorsDialog) {
  const ULONG label = SS_TEXT | DT_RIGHT | DT_MNEMONIC | WS_GROUP | V;
  const ULONG list = CBS_DROPDOWNLIST | WS_TABSTOP | V;
  ExpectDialog(
      {100,
       "Configure Colors",
       kFrame | FCF_NOBYTEALIGN,
       9,
       5,
       168,
       90,
       {
           {WC_STATIC, 0xFFFF, "Background Deck:", SS_TEXT | DT_LEFT | WS_GROUP | V, 6, 72, 72, 8},
           {WC_COMBOBOX, 106, "", list, 85, 48, 70, 35},
           {WC_STATIC, 0xFFFF, "~Foreground Card:", label, 8, 54, 70, 8},
           {WC_COMBOBOX, 102, "", list, 85, 21, 70, 42},
           {WC_STATIC, 0xFFFF, "~Background Card:", label, 6, 36, 72, 8},
           {WC_COMBOBOX, 101, "", list, 85, 0, 70, 43},
           {WC_BUTTON, 104, "~Apply", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP | V, 6, 7,
            38, 13},
           {WC_BUTTON, 3, "Help", BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | V, 50, 7, 38, 13},
       }});
  // ExpectDialog does not look at presentation parameters, so the test checks their count itself.
  EXPECT_EQ(FindDialog(100)->presParamCount, 0u);
}

// The notes label has an id of its own, 105, where the other label has 0xFFFF. The notes field
// reaches the right edge of the dialog: x 1 plus cx 217 is the width, 218. Neither push button
// carries BS_DEFAULT here.
TEST(ResourceTables, NewCardDialog) {
  const ULONG text = SS_TEXT | DT_LEFT | WS_GROUP | V;
  ExpectDialog(
      {200,
       "New Card",
       kFrame,
       163,
       3,
       218,
       95,
       {
           {WC_STATIC, 0xFFFF, "Tab text (Lastname)", text, 5, 83, 86, 8},
           {WC_ENTRYFIELD, 202, "", ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | V, 7, 71, 69, 8},
           {WC_STATIC, 105, "Notes (Address)", text, 5, 61, 67, 8},
           {WC_MLE, 201, "", MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | WS_TABSTOP | WS_GROUP | V, 1,
            0, 217, 57},
           {WC_BUTTON, 1, "~Insert Card", BS_PUSHBUTTON | WS_TABSTOP | V, 96, 67, 57, 14},
           {WC_BUTTON, 3, "Help", BS_PUSHBUTTON | BS_HELP | V, 165, 67, 40, 14},
       }});
  // The frame background is white, given as a colour presentation parameter.
  const DlgTemplateDef* d = FindDialog(200);
  // Fatal on a mismatch, because the lines below read element 0.
  ASSERT_EQ(d->presParamCount, 1u);
  EXPECT_EQ(d->presParams[0].id, PP_BACKGROUNDCOLOR);
  // Also fatal, because the copy below takes four bytes from the value.
  ASSERT_EQ(d->presParams[0].cb, 4u);
  ULONG rgb = 0;
  // The value is untyped data, so its bytes are copied into a ULONG; reading through a cast
  // pointer would rely on its alignment. White has FF in all three colour bytes, so their order
  // does not affect the result.
  std::memcpy(&rgb, d->presParams[0].value, 4);
  EXPECT_EQ(rgb, 0x00FFFFFFu);
}

// WS_GROUP starts a new group of controls. The check box has it and so does ~Find, while Find
// ~Next and Help do not, so those three push buttons form one group.
TEST(ResourceTables, FindDialog) {
  ExpectDialog(
      {300,
       "Find Card",
       kFrame | FCF_NOBYTEALIGN,
       205,
       3,
       174,
       48,
       {
           {WC_STATIC, 0xFFFF, "Find:", SS_TEXT | DT_LEFT | WS_GROUP | V, 2, 32, 22, 8},
           {WC_ENTRYFIELD, 301, "", ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | V, 30, 34, 134, 8},
           {WC_BUTTON, 302, "Case ~sensitive", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | V, 26, 19,
            80, 10},
           {WC_BUTTON, 303, "~Find", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP | V, 6, 3,
            40, 14},
           {WC_BUTTON, 304, "Find ~Next", BS_PUSHBUTTON | WS_TABSTOP | V, 62, 3, 51, 14},
           {WC_BUTTON, 3, "Help", BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | V, 125, 3, 40, 14},
       }});
  EXPECT_EQ(FindDialog(300)->presParamCount, 0u);
}

// The product information dialog's lines are worded freely; what is fixed is checked here.
TEST(ResourceTables, ProductInformationDialog) {
  const DlgTemplateDef* d = FindDialog(1001);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->title), "Product information");
  EXPECT_EQ(d->frameFlags, kFrame | FCF_NOBYTEALIGN);
  EXPECT_EQ(d->style, WS_VISIBLE);
  EXPECT_EQ(d->x, 9);
  EXPECT_EQ(d->y, 17);
  EXPECT_EQ(d->cx, 276);
  EXPECT_EQ(d->cy, 137);

  // Each item adds to one of three counts: a push button, a line in the name's font, or any other
  // line. The totals are checked after the loop, so the items may come in any order.
  int buttons = 0;
  int nameLines = 0;
  int otherLines = 0;
  for (std::size_t i = 0; i < d->itemCount; ++i) {
    const DlgItemDef& item = d->items[i];
    SCOPED_TRACE(Text(item.text));
    EXPECT_TRUE(item.style & WS_VISIBLE);
    EXPECT_GE(item.x, 0);
    EXPECT_GE(item.y, 0);
    // The item's far edges must stay within the dialog's 276 by 137. The OK button, for instance,
    // ends at 74 + 45 = 119 across and 8 + 15 = 23 up.
    EXPECT_LE(item.x + item.cx, d->cx);
    EXPECT_LE(item.y + item.cy, d->cy);
    if (std::strcmp(item.className, WC_BUTTON) == 0) {
      ++buttons;
      EXPECT_EQ(item.id, 1);
      EXPECT_EQ(Text(item.text), "OK");
      EXPECT_EQ(item.style, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE);
      EXPECT_EQ(item.x, 74);
      EXPECT_EQ(item.y, 8);
      EXPECT_EQ(item.cx, 45);
      EXPECT_EQ(item.cy, 15);
      // What follows applies to static text only.
      continue;
    }
    ASSERT_STREQ(item.className, WC_STATIC);
    // The mask asks for centred static text and leaves the other style bits free.
    EXPECT_EQ(item.style & (SS_TEXT | DT_CENTER), SS_TEXT | DT_CENTER);
    // The name line is known by its font and not by its wording. A wrong text in that font
    // therefore fails the pattern below, while a name line without the font counts as another line
    // and leaves nameLines at 0.
    if (item.presParamCount == 1 && item.presParams[0].id == PP_FONTNAMESIZE) {
      ++nameLines;
      const char* font = static_cast<const char*>(item.presParams[0].value);
      // The stored size includes the terminating null: 10 characters and 1 make 11.
      EXPECT_EQ(item.presParams[0].cb, std::strlen("24.Tms Rmn") + 1);
      EXPECT_STREQ(font, "24.Tms Rmn");
      // The pattern has to match the whole text, and the version number itself is left open:
      // "Tessary 1.2" and "Tessary 1.2.3" pass, "Tessary 1" does not.
      EXPECT_THAT(Text(item.text), testing::MatchesRegex("Tessary [0-9]+\\.[0-9]+(\\.[0-9]+)?"));
    } else {
      ++otherLines;
      EXPECT_EQ(item.presParamCount, 0u);
      EXPECT_FALSE(Text(item.text).empty());
    }
  }
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(nameLines, 1);
  EXPECT_GE(otherLines, 2);  // the owner and the maker
}

// The tests above look up one dialog each and would not notice an additional one. Here a template
// with any other id fails.
TEST(ResourceTables, OnlyTheFourDialogs) {
  std::set<USHORT> ids;
  for (std::size_t i = 0; i < R().dialogCount; ++i)
    ids.insert(R().dialogs[i].id);
  EXPECT_EQ(ids, (std::set<USHORT>{100, 200, 300, 1001}));
}

// ---- help tables ----

TEST(ResourceTables, HelpTable) {
  ASSERT_EQ(R().helpTableCount, 1u);
  const HelpTableDef& table = R().helpTables[0];
  EXPECT_EQ(table.id, 1000);
  // The subtable ids expected below, 2000 and 3000, are the ones HelpSubTables looks up, so
  // renumbering a subtable means changing both tests.
  ASSERT_EQ(table.count, 2u);
  EXPECT_EQ(table.entries[0].window, 1);
  EXPECT_EQ(table.entries[0].subTable, 2000);
  EXPECT_EQ(table.entries[0].extendedPanel, 2100);
  EXPECT_EQ(table.entries[1].window, 1001);
  EXPECT_EQ(table.entries[1].subTable, 3000);
  EXPECT_EQ(table.entries[1].extendedPanel, 3100);
}

// An unknown id gives an empty map, which then fails against the expected items. The loop does not
// stop at the first match: subtables with the same id would be merged, and an item found in both
// would be reported.
std::map<USHORT, USHORT> SubTable(USHORT id) {
  std::map<USHORT, USHORT> items;
  for (std::size_t i = 0; i < R().helpSubTableCount; ++i) {
    const HelpSubTableDef& sub = R().helpSubTables[i];
    if (sub.id != id) continue;
    // Two words make one item, its id and its help panel. The loop below reads just these two.
    EXPECT_EQ(sub.wordsPerItem, 2);
    for (std::size_t j = 0; j < sub.count; ++j) {
      EXPECT_TRUE(items.emplace(sub.items[j].item, sub.items[j].panel).second)
          << "item " << sub.items[j].item << " twice";
    }
  }
  return items;
}

TEST(ResourceTables, HelpSubTables) {
  // The keys are menu item ids: 1100, ~New in the File menu, leads to panel 2220. In the product
  // information dialog's subtable, 3000, the only key is 1, the id of its OK button.
  const std::map<USHORT, USHORT> main = {
      {1000, 2210}, {1100, 2220}, {1200, 2230}, {1300, 2240}, {1400, 2250}, {2000, 2310},
      {2100, 2320}, {2200, 2330}, {2300, 2340}, {2400, 2350}, {2500, 2360}, {9000, 2910},
      {9400, 2920}, {9200, 2930}, {9100, 2940}, {9500, 2960}, {9600, 2970},
  };
  EXPECT_EQ(SubTable(2000), main);
  EXPECT_EQ(SubTable(3000), (std::map<USHORT, USHORT>{{1, 3110}}));
  EXPECT_EQ(R().helpSubTableCount, 2u);
}

// ---- icon ----

TEST(ResourceTables, IconIsTheInstalledImage) {
  ASSERT_EQ(R().iconCount, 1u);
  EXPECT_EQ(R().icons[0].id, 1);
  // TESSARY_SOURCE_DIR has to be a string literal from the build, as it is joined to the path at
  // compile time. The source tree must therefore still be there when the test runs. Binary mode
  // keeps line ends as they are, so the comparison is byte for byte.
  std::ifstream file(TESSARY_SOURCE_DIR "/data/tessary.svg", std::ios::binary);
  ASSERT_TRUE(file);
  std::ostringstream svg;
  svg << file.rdbuf();
  EXPECT_EQ(Text(R().icons[0].svg), svg.str());
  // The equality above would also hold for two empty or equally cut-off texts, so the file is
  // checked for an opening and a closing tag.
  EXPECT_THAT(svg.str(), testing::StartsWith("<svg "));
  EXPECT_THAT(svg.str(), testing::HasSubstr("</svg>"));
}

// ---- named identifiers that the tables above do not reach ----

TEST(ResourceIds, NamedValues) {
  // Pairs in a vector and not a map, because numbers repeat: IDD_PRODUCTINFO and ID_WARNINGBOX are
  // both 1001, and a map would keep only one of them. These rows tie names to the literal numbers
  // used above; IDC_FIND_CASE, for example, is 302, the check box in the Find dialog.
  const std::vector<std::pair<USHORT, USHORT>> expected = {
      {IDD_COLORS, 100},
      {IDD_NEWCARD, 200},
      {IDD_FIND, 300},
      {IDD_PRODUCTINFO, 1001},
      {IDM_HELP_TUTORIAL, 9500},
      {IDS_APPNAME, 2},
      {IDS_UNTITLED, 7},
      {IDS_COLORNAME_FIRST, 49},
      {COLORNAME_COUNT, 15},
      {IDMSG_SAVECHANGES, 30},
      {IDMSG_DELETECARD, 33},
      {IDMSG_DECKFULL, 34},
      {IDMSG_CANNOTLOADSTRING, 11},
      {IDMSG_YOURTUTORIAL, 25},
      {ID_WARNINGBOX, 1001},
      {ID_TUTORIALBOX, 48},
      {PANEL_KEYS, 2950},
      {PANEL_COLORS, 3150},
      {PANEL_NEWCARD, 3140},
      {PANEL_FIND, 3130},
      {PANEL_OPEN, 4163},
      {PANEL_SAVEAS, 4210},
      {IDC_FIND_TEXT, 301},
      {IDC_FIND_CASE, 302},
      {IDC_NEWCARD_TABTEXT, 202},
      {IDC_NEWCARD_NOTES, 201},
      {IDC_COLORS_FGCARD, 102},
      {IDC_COLORS_BGCARD, 101},
      {IDC_COLORS_BGDECK, 106},
      {IDC_COLORS_APPLY, 104},
  };
  for (const auto& [actual, value] : expected)
    EXPECT_EQ(actual, value);
}

}  // namespace
