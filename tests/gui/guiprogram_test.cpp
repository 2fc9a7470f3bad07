// The GUI harness itself: a script that fails leaves no program waiting for an answer.

#include <gtest/gtest.h>

#include "base/shared.h"
#include "tests/gui/guiprogram.h"

namespace {

struct GivesUp {};

// The save question on the way out is answered No: the run ends at once with the script's
// failure and the file keeps what it had.
TEST(GuiHarness, AScriptFailingWithTheNotesChangedEndsWithoutSaving) {
  gui::GuiProgram program(gui::Deck{{"Adams", "1 Oak Road"}});
  const std::string before = gui::ReadFile(program.deckPath());
  EXPECT_THROW(program.run([] {
    gui::PressKey(Qt::Key_Tab);
    gui::WaitUntil([] { return gui::FocusWidget() == gui::WidgetOf(hwndMle); }, "the notes");
    gui::PressKey(Qt::Key_End, Qt::ControlModifier);
    gui::TypeText(QStringLiteral(" 5"));
    gui::WaitUntil([] { return gui::ShownNotes() == "1 Oak Road 5"; }, "typed into the notes");
    throw GivesUp();
  }),
               GivesUp);
  EXPECT_EQ(gui::ReadFile(program.deckPath()), before);
}

}  // namespace
