// Options Font... through the real font dialog: the size chosen and OK give the notes their
// new font by way of the core's font command; OK without a change keeps the font in effect.
// Until a font is chosen the notes follow the desktop's font size.

#include <gtest/gtest.h>

#include <cstring>

#include <QFontDialog>
#include <QGuiApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include "base/shared.h"
#include "platform/pm/mle/mle.h"
#include "prefs/settings.h"
#include "tests/gui/guiprogram.h"

namespace {

using gui::OnUi;
using gui::WaitUntil;
using gui::WidgetOf;

QFontDialog* Dialog() {
  return qobject_cast<QFontDialog*>(gui::VisibleTopLevel("fontDialog"));
}

void OpenFontDialog() {
  OnUi([] { gui::ClickMenuBarItem("&Options"); });
  WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Options menu");
  OnUi([] { gui::ClickOpenMenuItem("&Font..."); });
  WaitUntil([] { return Dialog() != nullptr; }, "font dialog");
}

TEST(FontDialog, TheFontChosenBecomesTheNotesFont) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    const QFont before = gui::AskUi<QFont>([] { return WidgetOf(hwndMle)->font(); });
    OpenFontDialog();
    QString family = gui::AskUi<QString>([] {
      EXPECT_EQ(Dialog()->windowTitle(), "Font");
      return Dialog()->currentFont().family();
    });
    OnUi([] {
      // The dialog's lists are the families, the styles and the sizes.
      QListView* sizes = Dialog()->findChildren<QListView*>().last();
      QModelIndexList twenty =
          sizes->model()->match(sizes->model()->index(0, 0), Qt::DisplayRole, "20");
      ASSERT_FALSE(twenty.isEmpty());
      QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                        sizes->visualRect(twenty.first()).center());
    });
    EXPECT_EQ(gui::AskUi<int>([] { return Dialog()->currentFont().pointSize(); }), 20);
    gui::PressKey(Qt::Key_Return);
    WaitUntil([&] { return WidgetOf(hwndMle)->font() != before; }, "notes in the new font");
    // 20 points is legible: no ISO 9241 warning.
    EXPECT_EQ(gui::VisibleTopLevel("messageBox"), nullptr);
    EXPECT_EQ(gui::AskUi<std::string>(
                  [] { return std::string(pm::FindMle(hwndMle)->font().szFacename); }),
              family.toStdString());
    EXPECT_GT(gui::AskUi<int>([] { return QFontInfo(WidgetOf(hwndMle)->font()).pixelSize(); }),
              QFontInfo(before).pixelSize());
  });
}

// Keyboard only: the menu, Tab to the sizes, a size typed and the next one below it, and Return.
TEST(FontDialog, ASizeChosenWithTheKeyboardAloneBecomesTheNotesSize) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    gui::PressKey(Qt::Key_O, Qt::AltModifier);
    WaitUntil([] { return gui::OpenMenu() != nullptr; }, "Options menu");
    gui::PressKey(Qt::Key_F);
    WaitUntil([] { return Dialog() != nullptr && Dialog()->isActiveWindow(); }, "font dialog");
    // The lists are the families, the styles and the sizes.
    auto onSizes = [] { return gui::FocusWidget() == Dialog()->findChildren<QListView*>().last(); };
    for (int tab = 0; tab < 6 && !gui::AskUi<bool>(onSizes); ++tab)
      gui::PressKey(Qt::Key_Tab);
    ASSERT_TRUE(gui::AskUi<bool>(onSizes)) << "Tab reaches the sizes";
    gui::TypeText("20");
    EXPECT_EQ(gui::AskUi<int>([] { return Dialog()->currentFont().pointSize(); }), 20);
    gui::PressKey(Qt::Key_Down);
    EXPECT_EQ(gui::AskUi<int>([] { return Dialog()->currentFont().pointSize(); }), 22);
    gui::PressKey(Qt::Key_Return);
    WaitUntil([] { return QFontInfo(WidgetOf(hwndMle)->font()).pointSize() == 22; },
              "notes in the size chosen");
  });
}

TEST(FontDialog, OkWithoutAChangeKeepsTheFontInEffectWithoutAWarning) {
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] {
    const FATTRS before = gui::AskUi<FATTRS>([] { return pm::FindMle(hwndMle)->font(); });
    const QFont shown = gui::AskUi<QFont>([] { return WidgetOf(hwndMle)->font(); });
    OpenFontDialog();
    gui::PressKey(Qt::Key_Return);
    WaitUntil([] { return Dialog() == nullptr; }, "font dialog answered");
    // The desktop's default family at its default size is legible: no ISO 9241 warning.
    EXPECT_EQ(gui::AskUi<QWidget*>([] { return gui::VisibleTopLevel("messageBox"); }), nullptr);
    const FATTRS after = gui::AskUi<FATTRS>([] { return pm::FindMle(hwndMle)->font(); });
    EXPECT_EQ(after.fsSelection, before.fsSelection);
    EXPECT_EQ(after.fsFontUse, FATTR_FONTUSE_OUTLINE);
    EXPECT_EQ(gui::AskUi<FATTRS>([] { return settingsRecord.blob.fontAttrs; }).fsSelection,
              before.fsSelection);
    const QFont now = gui::AskUi<QFont>([] { return WidgetOf(hwndMle)->font(); });
    EXPECT_EQ(QFontInfo(now).family(), QFontInfo(shown).family());
    EXPECT_EQ(QFontInfo(now).italic(), QFontInfo(shown).italic());
    EXPECT_EQ(QFontInfo(now).bold(), QFontInfo(shown).bold());
    EXPECT_EQ(QFontInfo(now).pointSize(), QFontInfo(shown).pointSize());
  });
}

// The desktop's font as its platform theme hands it to Qt, set before the program starts.
void StartOnADesktopWhoseFontIs(int points) {
  QFont desktop;
  desktop.setPointSize(points);
  QGuiApplication::setFont(desktop);
}

// The notes' size as shown, in points at the screen's resolution; UI thread.
double ShownNotesPoints() {
  return QFontInfo(WidgetOf(hwndMle)->font()).pointSizeF();
}

TEST(FontDialog, UntilAFontIsChosenTheNotesTakeTheDesktopsFontSize) {
  StartOnADesktopWhoseFontIs(17);
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  program.run([] { EXPECT_NEAR(gui::AskUi<double>(ShownNotesPoints), 17, 0.8); });
}

TEST(FontDialog, AStoredFontKeepsItsSizeWhateverTheDesktopsSize) {
  StartOnADesktopWhoseFontIs(17);
  gui::GuiProgram program(gui::Deck{{"Adams", "Ann"}});
  ProfileBlob blob{};
  blob.pointSize = 12 << 16;
  blob.fontAttrs.usRecordLength = sizeof blob.fontAttrs;
  std::strcpy(blob.fontAttrs.szFacename, "Helvetica");
  blob.fontAttrs.fsFontUse = FATTR_FONTUSE_OUTLINE;
  blob.fontAttrs.lMaxBaselineExt = 16;  // 12 points at 96 dots per inch
  const ULONG version = SETTINGS_VERSION;
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_VERSION, &version,
                                  sizeof version));
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_PROFILE, &blob,
                                  sizeof blob));
  program.run(
      [] { EXPECT_EQ(gui::AskUi<int>([] { return WidgetOf(hwndMle)->font().pixelSize(); }), 16); });
}

}  // namespace
