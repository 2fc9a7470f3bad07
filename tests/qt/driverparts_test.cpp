// The driver's own conversions: code page 437, keys, fonts for the font dialog, and the check
// for a display before Qt starts; and the program's start without a display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QRawFont>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/cp437.h"
#include "platform/qt/displayprobe.h"
#include "platform/qt/fontattrs.h"
#include "platform/qt/fontmapper.h"
#include "platform/qt/keytranslator.h"

namespace {

using pm::qt::Cp437;

// A Qt application on the offscreen platform, for what needs one (fonts, input devices).
class OffscreenApp {
 public:
  OffscreenApp() : app_(Offscreen(argc_), argv_) {}

 private:
  static int& Offscreen(int& argc) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
  }

  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QApplication app_;
};

TEST(Cp437, ConvertsBothWaysAndRefusesWhatItCannotHold) {
  const Cp437& cp = Cp437::instance();
  struct Case {
    const char* unicode;  // UTF-8
    std::string bytes;
  };
  const Case cases[] = {
      {"Adams", "Adams"},
      {"\xc3\xa9t\xc3\xa9", "\x82t\x82"},        // é
      {"\xc3\x9f", "\xe1"},                      // ß
      {"\xe2\x94\x80\xe2\x96\x91", "\xc4\xb0"},  // box drawing and shade
      {"line\nbreak", "line\nbreak"},            // a line feed stays one byte
  };
  for (const Case& c : cases) {
    QString text = QString::fromUtf8(c.unicode);
    EXPECT_EQ(cp.toUnicode(c.bytes), text) << c.unicode;
    EXPECT_EQ(cp.fromUnicode(text), c.bytes) << c.unicode;
  }
  for (const char* refused : {"\xe2\x82\xac", "\xc5\x93", "\xe4\xb8\xad"})  // €, œ, 中
    EXPECT_FALSE(cp.fromUnicode(QString::fromUtf8(refused)).has_value()) << refused;
  // Every byte has a character of its own, so that no text changes on its way through Qt.
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(cp.fromUnicode(cp.toUnicode(byte)), byte) << b;
  }
}

TEST(KeyTranslator, QtKeysBecomeTheWindowSystemsKeyboardMessage) {
  OffscreenApp app;
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    USHORT flags;
    USHORT character;
    USHORT virtualKey;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", KC_CHAR, 'a', 0},
      {Qt::Key_A, Qt::AltModifier, "", KC_CHAR | KC_ALT, 'a', 0},
      {Qt::Key_PageDown, Qt::AltModifier, "", KC_VIRTUALKEY | KC_ALT, 0, VK_PAGEDOWN},
      {Qt::Key_Backspace, Qt::AltModifier, "", KC_VIRTUALKEY | KC_ALT, 0, VK_BACKSPACE},
      {Qt::Key_Delete, Qt::ShiftModifier, "", KC_VIRTUALKEY | KC_SHIFT, 0, VK_DELETE},
      {Qt::Key_Insert, Qt::ControlModifier, "", KC_VIRTUALKEY | KC_CTRL, 0, VK_INSERT},
      {Qt::Key_Return, Qt::NoModifier, "\r", KC_VIRTUALKEY, 0, VK_NEWLINE},
      {Qt::Key_F1, Qt::NoModifier, "", KC_VIRTUALKEY, 0, VK_F1},
      {Qt::Key_F4, Qt::AltModifier, "", KC_VIRTUALKEY | KC_ALT, 0, VK_F4},
      {Qt::Key_Space, Qt::NoModifier, " ", KC_CHAR | KC_VIRTUALKEY, ' ', VK_SPACE},
      {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"), KC_CHAR, 0x82, 0},
  };
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    auto key = pm::qt::TranslateKey(event);
    ASSERT_TRUE(key.has_value()) << c.key;
    EXPECT_EQ(key->flags & ~KC_SCANCODE, c.flags) << c.key;
    EXPECT_EQ(key->character, c.character) << c.key;
    EXPECT_EQ(key->virtualKey, c.virtualKey) << c.key;
  }
  // A character code page 437 cannot hold gives no key at all.
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                 QString::fromUtf8("\xe2\x82\xac"));
  EXPECT_FALSE(pm::qt::TranslateKey(euro).has_value());
}

TEST(FontDialogMapping, AQtFontBecomesAnOutlineFontByFaceAndPointSize) {
  OffscreenApp app;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(13.5);
  font.setBold(true);
  font.setItalic(true);
  pm::FontChoice choice = pm::qt::ChoiceForFont(font);
  EXPECT_STREQ(choice.attrs.szFacename, "DejaVu Sans");
  EXPECT_EQ(choice.family, "DejaVu Sans");
  EXPECT_EQ(choice.pointSize, 13 * 65536 + 32768);  // 13.5 as 16.16
  EXPECT_EQ(choice.attrs.fsSelection, FATTR_SEL_BOLD | FATTR_SEL_ITALIC);
  EXPECT_EQ(choice.attrs.fsFontUse, FATTR_FONTUSE_OUTLINE);
  EXPECT_EQ(choice.attrs.lMaxBaselineExt, 0);
  EXPECT_EQ(choice.attrs.usRecordLength, sizeof(FATTRS));
}

// The dialog opens on the font in effect, so OK without a change keeps it: the style shown has
// the font's weight and slant whatever the family calls it (DejaVu Sans: "Book", "Oblique").
TEST(FontDialogMapping, TheDialogOpensOnTheWeightAndSlantInEffect) {
  OffscreenApp app;
  if (QFontDatabase::styles(QStringLiteral("DejaVu Sans")).isEmpty())
    GTEST_SKIP() << "DejaVu Sans is not installed";
  struct Case {
    const char* face;
    const char* family;  // the family the metrics of the font in effect report
    USHORT selection;
  };
  const Case cases[] = {
      {"DejaVu Sans", "DejaVu Sans", 0},
      {"DejaVu Sans", "DejaVu Sans", FATTR_SEL_BOLD},
      {"DejaVu Sans", "DejaVu Sans", FATTR_SEL_ITALIC},
      {"DejaVu Sans", "DejaVu Sans", FATTR_SEL_BOLD | FATTR_SEL_ITALIC},
      {"", "DejaVu Sans", 0},  // a first run: no face, the default font's family
      {"Helv", "Helv", 0},     // an alias of the window system
  };
  for (const Case& c : cases) {
    FONTDLG record{};
    std::strncpy(record.fAttrs.szFacename, c.face, FACESIZE - 1);
    record.fAttrs.fsSelection = c.selection;
    record.fxPointSize = 12 * 65536;
    char family[FACESIZE] = {};
    std::strncpy(family, c.family, FACESIZE - 1);
    record.pszFamilyname = family;
    record.usFamilyBufLen = sizeof family;
    pm::FontDialog request(record);
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    dialog.setCurrentFont(pm::qt::FontFromDialogRequest(request));
    const QFont shown = dialog.currentFont();
    const std::string label = std::string(c.face) + "/" + std::to_string(c.selection);
    EXPECT_EQ(shown.bold(), (c.selection & FATTR_SEL_BOLD) != 0) << label;
    EXPECT_EQ(shown.italic(), (c.selection & FATTR_SEL_ITALIC) != 0) << label;
    EXPECT_EQ(shown.pointSize(), 12) << label;
    EXPECT_FALSE(shown.family().isEmpty()) << label;
  }
}

// The desktop's font asked for by its points (as the notebook's font is) or by its em in pels (as
// the notes' default is) is drawn by the font engine the widgets already use.
TEST(FontMapping, TheDesktopsFontByPointsOrPelsIsDrawnByTheWidgetsFontEngine) {
  OffscreenApp app;
  const QFont desktop = QApplication::font();
  pm::FontRequest byPoints;
  byPoints.pointSize = desktop.pointSize();
  pm::FontRequest byPels;
  byPels.heightPels = QFontInfo(desktop).pixelSize();
  byPels.outline = true;
  pm::FontRequest larger = byPoints;
  larger.pointSize += 4;
  auto& fonts = pm::qt::FontMapper::instance();
  const QRawFont widgets = QRawFont::fromFont(desktop);
  ASSERT_TRUE(widgets.isValid());
  EXPECT_TRUE(QRawFont::fromFont(fonts.fontFor(byPoints)) == widgets);
  EXPECT_TRUE(QRawFont::fromFont(fonts.fontFor(byPels)) == widgets);
  EXPECT_FALSE(QRawFont::fromFont(fonts.fontFor(larger)) == widgets);  // not any font at all
}

// Every font is judged against ISO 9241's least character height on this screen: the desktop's
// font at its size and larger pass, a tiny one fails on every configuration.
TEST(FontMetrics, CarryTheirIso9241ResultAndOutlineUse) {
  OffscreenApp app;
  const QFont desktop = QApplication::font();
  struct Case {
    LONG points;
    BYTE failed;
  };
  const BYTE all =
      FM_ISO_9518_640 | FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024;
  const Case cases[] = {{desktop.pointSize(), 0}, {24, 0}, {4, all}};
  for (const Case& c : cases) {
    pm::FontRequest request;
    request.face = desktop.family().toStdString();
    request.pointSize = c.points;
    const FONTMETRICS m = pm::qt::FontMapper::instance().metricsFor(request);
    EXPECT_TRUE(m.fsSelection & FM_SEL_ISO9241_TESTED) << c.points;
    EXPECT_EQ(m.panose.fbFailedISO, c.failed) << c.points;
    EXPECT_EQ(m.panose.fbPassedISO, all & ~c.failed) << c.points;
    EXPECT_EQ(m.fsDefn & FM_DEFN_OUTLINE, FM_DEFN_OUTLINE) << c.points;  // Debian's fonts
  }
}

TEST(DisplayProbe, ReportsWhyThereIsNoDisplay) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* reason;
  };
  const Case cases[] = {
      {nullptr, nullptr, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {":4711", nullptr, "cannot connect to display :4711"},
      {nullptr, "wayland-4711", "cannot connect to Wayland display wayland-4711"},
  };
  unsetenv("QT_QPA_PLATFORM");
  setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
  for (const Case& c : cases) {
    c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
    c.wayland ? setenv("WAYLAND_DISPLAY", c.wayland, 1) : unsetenv("WAYLAND_DISPLAY");
    std::string reason;
    EXPECT_FALSE(pm::qt::DisplayAvailable(reason));
    EXPECT_EQ(reason, c.reason);
  }
  // A platform without a display server is Qt's own concern.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string reason;
  EXPECT_TRUE(pm::qt::DisplayAvailable(reason));
  // The command line's platform and display go before the environment's.
  EXPECT_FALSE(pm::qt::DisplayAvailable(reason, {"xcb", ":4711"}));
  EXPECT_EQ(reason, "cannot connect to display :4711");
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("DISPLAY");
  EXPECT_TRUE(pm::qt::DisplayAvailable(reason, {"offscreen", ""}));
}

TEST(Startup, WithoutADisplayTheProgramSaysWhyAndEndsWithOne) {
  std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
      "XDG_CONFIG_HOME=/tmp " TESSARY_BINARY_DIR "/app/tessary 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr)
    output += buffer;
  int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("no display"), std::string::npos) << output;
}

}  // namespace
