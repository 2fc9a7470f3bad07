// Starting and ending the program: what is opened, where the window goes, the exit codes and
// the failures of start-up.

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "tests/scenarios/support/scenario.h"

namespace scenario {
namespace {

TEST(Startup, FirstRunOpensUntitledAt400By300AndSavesThePlacement) {
  Scenario s;
  int code = s.run({}, [] {
    EXPECT_EQ(Title(), "Tessary - Untitled");
    WindowInfo frame = Inspect(Frame());
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.cx, 400);
    EXPECT_EQ(frame.cy, 300);
    EXPECT_TRUE(Tabs().empty());
    Close();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ProfileValue("Version"), Le32(1000));
  EXPECT_FALSE(ProfileValue("DriverData"));
  std::optional<std::string> profile = ProfileValue("Profile");
  ASSERT_TRUE(profile);
  EXPECT_EQ(*profile, ProfileBytes(0, 0, 400, 300, CLR_WHITE, CLR_BLACK, CLR_WHITE));
}

}  // namespace
}  // namespace scenario
