// The clipboard: who may open it, what it holds, a clipboard that refuses, and a driver that
// backs it with the desktop's clipboard.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/driver/driver.h"
#include "platform/null/automation_dialogs.h"
#include "platform/null/nulldriver.h"
#include "platform/pm/clipboard/clipboard.h"

namespace {

// Queries the format without opening the clipboard, so tests can call it both before and during an
// open. The check of the flags reports into the calling test but does not stop it.
bool HoldsText(HAB hab) {
  ULONG info = 0;
  const bool holds = WinQueryClipbrdFmtInfo(hab, CF_TEXT, &info) != FALSE;
  if (holds) {
    EXPECT_EQ(info, CFI_POINTER);
  }
  return holds;
}

TEST(Clipboard, OnlyTheThreadThatOpenedItMayEmptyAndCloseIt) {
  pm::InstallNullDriver();
  const HAB hab = WinInitialize(0);
  HAB other = NULLHANDLE;
  // An anchor block belongs to the thread that asks for it, so the rival has to come from a second
  // thread. The join makes sure the handle is written before it is read.
  std::thread([&] { other = WinInitialize(0); }).join();
  ASSERT_NE(other, NULLHANDLE);

  pm::SetClipboardText("Main St");
  EXPECT_TRUE(HoldsText(hab));
  EXPECT_FALSE(WinEmptyClipbrd(hab)) << "not open";
  EXPECT_TRUE(WinOpenClipbrd(hab));
  EXPECT_TRUE(WinOpenClipbrd(hab)) << "again by its holder";
  EXPECT_FALSE(WinOpenClipbrd(other)) << "busy";
  EXPECT_FALSE(WinCloseClipbrd(other));
  EXPECT_FALSE(WinOpenClipbrd(NULLHANDLE));
  EXPECT_TRUE(WinEmptyClipbrd(hab));
  EXPECT_FALSE(HoldsText(hab));
  EXPECT_EQ(pm::ClipboardText(), std::nullopt);
  // Opens are not counted: one close undoes both opens above, the next close fails, and the other
  // anchor block can then open the clipboard.
  EXPECT_TRUE(WinCloseClipbrd(hab));
  EXPECT_FALSE(WinCloseClipbrd(hab));
  EXPECT_TRUE(WinOpenClipbrd(other));
  EXPECT_TRUE(WinCloseClipbrd(other));
  EXPECT_FALSE(WinQueryClipbrdFmtInfo(hab, CF_TEXT + 1, nullptr)) << "only text is known";
}

TEST(Clipboard, AClipboardThatRefusesCannotBeOpenedReadOrWritten) {
  pm::InstallNullDriver();
  const HAB hab = WinInitialize(0);
  pm::automation::SetClipboard("kept");
  pm::automation::RefuseClipboard(true);
  EXPECT_FALSE(WinOpenClipbrd(hab));
  EXPECT_FALSE(HoldsText(hab));
  EXPECT_EQ(pm::ClipboardText(), std::nullopt);
  // Written while the clipboard refuses, so it must not replace the text set before; the check
  // after the refusal is lifted still finds that one.
  pm::SetClipboardText("lost");
  pm::automation::RefuseClipboard(false);
  EXPECT_EQ(pm::automation::Clipboard(), "kept");
  EXPECT_TRUE(WinOpenClipbrd(hab));
  EXPECT_TRUE(WinCloseClipbrd(hab));
}

// A desktop clipboard, as the Qt driver keeps one.
class DesktopClipboardDriver : public pm::NullDriver {
 public:
  // The result tells whether this driver answers for the kind. An empty clipboard still counts as
  // answered: the call returns true and text is nullopt.
  bool readClipboard(pm::ClipboardKind kind, std::optional<std::string>& text,
                     bool& dropped) override {
    if (kind != pm::ClipboardKind::kClipboard) return false;
    text = desktop;
    dropped = false;
    return true;
  }
  bool writeClipboard(pm::ClipboardKind kind, const std::optional<std::string>& text) override {
    if (kind != pm::ClipboardKind::kClipboard) return false;
    desktop = text;
    return true;
  }
  // Public so that the test can change it directly, as another program would; nullopt stands for
  // an empty clipboard.
  std::optional<std::string> desktop;
};

TEST(Clipboard, ADriverWithADesktopClipboardHoldsTheTextOnTheUiThread) {
  auto owned = std::make_unique<DesktopClipboardDriver>();
  // Taken before the move, which leaves the pointer null.
  DesktopClipboardDriver& driver = *owned;
  pm::SetDriver(std::move(owned));
  const HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);

  pm::SetClipboardText("Card notes\nsecond line");
  EXPECT_EQ(driver.desktop, "Card notes\nsecond line");
  EXPECT_EQ(pm::automation::Clipboard(), std::nullopt) << "the core's own clipboard is unused";
  driver.desktop = "from another program";
  EXPECT_EQ(pm::ClipboardText(), "from another program");
  EXPECT_TRUE(HoldsText(hab));
  ASSERT_TRUE(WinOpenClipbrd(hab));
  // Emptying reaches the driver as a write of nullopt, so no value is left, not even an empty
  // string.
  EXPECT_TRUE(WinEmptyClipbrd(hab));
  EXPECT_EQ(driver.desktop, std::nullopt);
  WinCloseClipbrd(hab);
}

}  // namespace
