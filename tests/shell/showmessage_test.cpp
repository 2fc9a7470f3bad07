// ShowMessage as the user meets it: the box it shows, or only the error alarm when the message
// is not in the table.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "base/shared.h"
#include "base/showmessage.h"
#include "platform/null/automation.h"
#include "platform/null/automation_dialogs.h"
#include "platform/null/nulldriver.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace {

using namespace pm::automation;

// Runs a small program that calls ShowMessage while an automation script plays the user. A test
// lists the calls; Program makes them in turn and notes the result and the number of alarms the
// null driver has recorded, while the script watches for boxes and answers them. A call that shows
// a box returns only once the script has answered, which keeps the two in step. The outcomes and
// the owner are checked after RunProgram has returned. Alarm counts are running totals, so they
// rely on a driver that starts the test with none recorded.
struct Call {
  ULONG message;
  ULONG style;
  BOOL alarm;
};

struct Outcome {
  ULONG result = 0;
  std::size_t alarmsAfter = 0;  // alarms sounded so far when the call returned
};

// Lets the script stop waiting when the calls end without a box; atomic because Program sets it
// while the script polls it.
std::atomic<bool> programDone{false};

// Runs the calls one after another on the UI thread, over a window of its own as owner.
int Program(pm::NullDriver& driver, const std::vector<Call>& calls, std::vector<Outcome>& outcomes,
            HWND& owner) {
  habMain = WinInitialize(0);
  const HMQ hmq = WinCreateMsgQueue(habMain, 0);
  owner = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "owner", WS_VISIBLE, 0, 0, 100, 50, NULLHANDLE,
                          HWND_TOP, 7, nullptr, nullptr);
  for (const Call& call : calls) {
    const ULONG result = ShowMessage(owner, call.message, call.style, call.alarm);
    // The count is taken as soon as the call returns, so an alarm is put down to the call that
    // sounded it.
    outcomes.push_back({result, driver.alarms().size()});
  }
  programDone = true;
  WinDestroyWindow(owner);
  WinDestroyMsgQueue(hmq);
  WinTerminate(habMain);
  return 0;
}

class ShowMessageTest : public testing::Test {
 protected:
  void SetUp() override { WinSetResources(&tessaryResources); }
  pm::NullDriver& driver_ = pm::InstallNullDriver();
};

TEST_F(ShowMessageTest, UnknownMessageSoundsOneAlarmAndShowsNothing) {
  // 12 lies between two messages of the table, 40 past its end; the alarm flag makes no second
  // alarm.
  const std::vector<Call> calls = {{12, MB_ERROR, FALSE}, {12, MB_ERROR, TRUE}, {40, 0, TRUE}};
  std::vector<Outcome> outcomes;
  HWND owner = NULLHANDLE;
  bool boxSeen = false;
  pm::automation::RunProgram([&] { return Program(driver_, calls, outcomes, owner); },
                             [&] {
                               WaitFor([&] { return programDone || ShownMessageBox().has_value(); },
                                       "the calls");
                               boxSeen = ShownMessageBox().has_value();
                               // An unexpected box is answered with a button it has, so the call
                               // can return and the test fails on boxSeen instead of waiting.
                               if (boxSeen) AnswerMessageBox(ShownMessageBox()->buttons.front());
                             });
  EXPECT_FALSE(boxSeen);
  ASSERT_EQ(outcomes.size(), calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i));
    EXPECT_EQ(outcomes[i].result, 0xFFFFu);
    // The call at index 1 also asks for an alarm; if that came on top of the one for the unknown
    // message, its total would be 3, not 2.
    EXPECT_EQ(outcomes[i].alarmsAfter, i + 1);
  }
  EXPECT_EQ(driver_.alarms(), std::vector<ULONG>(calls.size(), WA_ERROR));
}

TEST_F(ShowMessageTest, KnownMessageShowsItsBoxAndReturnsTheAnswer) {
  struct Case {
    Call call;
    ULONG answer;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{IDMSG_CANNOTLOADSTRING, MB_ERROR, TRUE}, MBID_OK, "Failed to load string."},
      {{IDMSG_DELETECARD, MB_YESNO, FALSE}, MBID_NO, "Delete the current card?"},
      {{IDMSG_SAVECHANGES, MB_QUERY | MB_YESNO, FALSE},
       MBID_YES,
       "The file has changed.  Do you want to save it?"},
      {{IDMSG_OVERWRITEFILE, MB_QUERY | MB_YESNOCANCEL, TRUE},
       MBID_CANCEL,
       "The file exists.  Do you want to overwrite it?"},
      {{IDMSG_FONTNOTTESTED, MB_WARNING, FALSE},
       MBID_OK,
       "The font selected is not tested for compliance with the ISO 9241 standard."},
  };
  std::vector<Call> calls;
  for (const Case& c : cases)
    calls.push_back(c.call);
  std::vector<Outcome> outcomes;
  std::vector<MessageBoxInfo> seen;
  std::vector<std::size_t> alarmsWhenShown;
  HWND owner = NULLHANDLE;
  pm::automation::RunProgram(
      [&] { return Program(driver_, calls, outcomes, owner); },
      [&] {
        for (const Case& c : cases) {
          seen.push_back(WaitForMessageBox());
          alarmsWhenShown.push_back(driver_.alarms().size());
          AnswerMessageBox(c.answer);
          // The next call may open its box before a poll finds none, so a box with another handle
          // also counts as closed. Going on too early could make WaitForMessageBox report the old
          // box again.
          WaitFor([&] { return !ShownMessageBox() || ShownMessageBox()->hwnd != seen.back().hwnd; },
                  "the box to close");
        }
      });
  ASSERT_EQ(seen.size(), cases.size());
  ASSERT_EQ(outcomes.size(), cases.size());
  std::size_t alarms = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(seen[i].caption, "Tessary Warning");
    EXPECT_EQ(seen[i].text, cases[i].text);
    EXPECT_EQ(seen[i].style, cases[i].call.style);
    EXPECT_EQ(seen[i].id, 1001u);
    EXPECT_EQ(seen[i].owner, owner);
    // An asked-for alarm sounds once, before the box appears.
    if (cases[i].call.alarm) ++alarms;
    // The alarm flags of the five cases give running totals of 1, 1, 1, 2, 2. The same total while
    // the box is up and after the answer shows that answering adds no alarm.
    EXPECT_EQ(alarmsWhenShown[i], alarms);
    EXPECT_EQ(outcomes[i].alarmsAfter, alarms);
    EXPECT_EQ(outcomes[i].result, cases[i].answer);
  }
}

}  // namespace
