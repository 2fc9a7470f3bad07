// Dialogs as they look: texts in their templates' fonts, entry fields that hold a whole line,
// label mnemonics underlined.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <cstdlib>
#include <iterator>

#include "platform/qt/coreview.h"
#include "resources/ids.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::AskUi;
using gui::OnUi;
using gui::WaitUntil;

// Opens the program's dialogs through its menu bar, as a user would, and checks fonts, sizes,
// label markup and colours on the live widgets. OpenDialog clicks the menu, then the item unless
// it is empty, which stands for a menu bar entry that opens its dialog directly, and waits for the
// title to appear before it returns the handle. The test bodies run inside program.run and reach
// widgets through OnUi or AskUi, while WaitUntil bridges the time between a click and its effect.
HWND OpenDialog(const QString& menu, const QString& item, const QString& title) {
  OnUi([&] { gui::ClickMenuBarItem(menu); });
  if (!item.isEmpty()) {
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "menu");
    OnUi([&] { gui::ClickOpenMenuItem(item); });
  }
  WaitUntil([&] { return gui::WindowTitled(title) != NULLHANDLE; }, title.toStdString());
  return AskUi<HWND>([&] { return gui::WindowTitled(title); });
}

// Returns the first match in findChildren order, or nullptr. The text is compared as stored,
// markup included, so a label with a mnemonic has to be looked up by its tags.
QLabel* LabelStartingWith(HWND dialog, const QString& start) {
  for (QLabel* label : gui::WidgetOf(dialog)->findChildren<QLabel*>())
    if (label->text().startsWith(start)) return label;
  return nullptr;
}

TEST(DialogLooks, ProductInformationShowsTheNameInItsTemplatesLargeFont) {
  gui::GuiProgram program;
  program.run([] {
    HWND info = OpenDialog("&Help", "&Product information", "Product information");
    OnUi([info] {
      // This start also fits the owner's text, so the lookup relies on the name's label coming
      // first among the children.
      QLabel* name = LabelStartingWith(info, "Tessary ");
      QLabel* owner = LabelStartingWith(info, "Tessary is owned");
      ASSERT_NE(name, nullptr);
      ASSERT_NE(owner, nullptr);
      // QFontInfo tells the size of the font really in use, where QFont would only repeat the size
      // asked for.
      EXPECT_EQ(QFontInfo(name->font()).pointSize(), 24);
      EXPECT_EQ(owner->font(), QApplication::font());
      // The name fills its line of the template, and its letters fit it.
      const QFontMetrics metrics(name->font());
      // Two bounds: the inked letters may not be taller than the label, and the font's full line
      // height must exceed two thirds of it. For a label 30 pixels high, that line height has to
      // be at least 21.
      EXPECT_LE(metrics.tightBoundingRect(name->text()).height(), name->height());
      EXPECT_GT(metrics.height(), name->height() * 2 / 3);
    });
  });
}

TEST(DialogLooks, NewCardsEntryFieldHoldsALineOfAccentedCapitals) {
  gui::GuiProgram program;
  program.run([] {
    HWND dialog = OpenDialog("&New", "", "New Card");
    OnUi([dialog] {
      auto* field = gui::ControlOf<QLineEdit>(dialog, IDC_NEWCARD_TABTEXT);
      ASSERT_NE(field, nullptr);
      // The size hint is the height the field needs for a full line in its own font; a lower field
      // would clip accents or descenders.
      EXPECT_GE(field->height(), field->sizeHint().height());
      // The margin lies around the template's rectangle, which the text has.
      const QRect rect = pm::qt::QtRectOf(WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT));
      // contains() also accepts touching edges, so a field exactly as large as the template's
      // rectangle passes.
      EXPECT_TRUE(field->geometry().contains(rect));
    });
  });
}

TEST(DialogLooks, ColourLabelsUnderlineTheirMnemonics) {
  gui::GuiProgram program;
  program.run([] {
    HWND dialog = OpenDialog("&Options", "&Colors...", "Configure Colors");
    OnUi([dialog] {
      QLabel* foreground = LabelStartingWith(dialog, "<u>F</u>");
      ASSERT_NE(foreground, nullptr);
      EXPECT_EQ(foreground->text(), "<u>F</u>oreground Card:");
      // The tags show as an underline only when the label is set to rich text.
      EXPECT_EQ(foreground->textFormat(), Qt::RichText);
      // A label without a mnemonic shows its text as it is.
      QLabel* deck = LabelStartingWith(dialog, "Background Deck:");
      ASSERT_NE(deck, nullptr);
      EXPECT_EQ(deck->textFormat(), Qt::PlainText);
    });
  });
}

// Under a dark theme every label stands out from what lies behind it: a dialog with a fixed
// background gives its labels a fixed text colour too.
TEST(DialogLooks, LabelsStandOutFromTheirBackgroundUnderADarkTheme) {
  struct Case {
    const char* menu;
    const char* item;
    const char* title;
  };
  const Case cases[] = {{"&New", "", "New Card"},
                        {"&Find", "", "Find Card"},
                        {"&Options", "&Colors...", "Configure Colors"},
                        {"&Help", "&Product information", "Product information"}};
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([&] {
    OnUi([] {
      // Set before any dialog is opened. The greys give a label that follows the theme a lightness
      // of 238 on 45, a difference of 193, while theme text left on a fixed white background would
      // differ by only 17 and fail.
      QPalette dark;
      dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
      dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
      dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
      dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
      dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
      dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
      QApplication::setPalette(dark);
    });
    for (const Case& c : cases) {
      SCOPED_TRACE(c.title);
      HWND dialog = OpenDialog(c.menu, c.item, c.title);
      OnUi([dialog] {
        for (QLabel* label : gui::WidgetOf(dialog)->findChildren<QLabel*>()) {
          // Hidden or empty labels show no text, so their colours don't matter.
          if (!label->isVisible() || label->text().isEmpty()) continue;
          // Asks for the role the label really draws with, since a label may be set to another one
          // than WindowText.
          const QColor text = label->palette().color(label->foregroundRole());
          const QColor behind = label->palette().color(QPalette::Window);
          EXPECT_GT(std::abs(text.lightness() - behind.lightness()), 100)
              << label->text().toStdString() << ": " << text.name().toStdString() << " on "
              << behind.name().toStdString();
        }
      });
      // Comparing addresses works because c is a reference into the array, not a copy.
      if (&c == &cases[std::size(cases) - 1]) break;  // the program ends with it open
      OnUi([dialog] { gui::WidgetOf(dialog)->close(); });
      // A closed dialog may be destroyed or merely hidden, so either counts. The wait keeps the
      // next menu click from arriving while this dialog is still up.
      WaitUntil([&] { return !gui::WidgetOf(dialog) || !gui::WidgetOf(dialog)->isVisible(); },
                "dialog put away");
    }
  });
}

}  // namespace
