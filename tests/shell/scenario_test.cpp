// The scenario harness itself: a script that fails leaves no program waiting for an answer.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "base/shared.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

// The save question on the way out is answered No, so the test ends at once and the file keeps
// what it had.
TEST(ScenarioHarness, AScriptFailingWithTheDeckChangedEndsWithoutSaving) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "1 Road"}});
  const std::string before = ReadBytes(s.path("deck"));
  EXPECT_NONFATAL_FAILURE(s.run({s.path("deck")},
                                [] {
                                  TypeNotes(" 5");
                                  throw AutomationError("the script gives up");
                                }),
                          "the script gives up");
  EXPECT_EQ(ReadBytes(s.path("deck")), before);
}

}  // namespace
}  // namespace scenario
