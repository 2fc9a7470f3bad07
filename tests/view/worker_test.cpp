// The worker thread: started once, and stopped at the end even while a request still runs.

#include <gtest/gtest.h>

#include "base/shared.h"
#include "platform/pm/notebook/notebook.h"
#include "tests/support/scenario.h"
#include "view/worker.h"

namespace scenario {
namespace {

TEST(Worker, StartsOnlyOnce) {
  Scenario s;
  s.run({}, [] {
    HWND worker = Ask<HWND>([] { return hwndWorker; });
    EXPECT_EQ(Ask<BOOL>([] { return StartWorker(); }), FALSE);
    EXPECT_EQ(Ask<HWND>([] { return hwndWorker; }), worker);
    Close();
  });
}

// The loop ends while the worker still has requests that act on the notebook: the stop serves
// their sends, so they complete and the program ends.
TEST(Worker, StoppingCompletesTheRequestsStillQueued) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Cole", "3 Hill"}, {"adams", "1 Road"}});
  ULONG coleBefore = 0;
  std::vector<pm::NotebookPage> atEnd;
  // This is the UI thread again, its loop over: the notebook is read directly.
  s.beforeExit([&] { atEnd = pm::FindNotebook(hwndNotebook)->pages().pages(); });
  int code = s.run({s.path("deck")}, [&] {
    coleBefore = PageId("Cole");
    ActMayEnd([] {
      for (int i = 0; i < 5; ++i)
        PostToWorker(UM_REBUILD_NOTEBOOK, MPVOID, MPVOID);
      PostToWorker(UM_LOAD_PAGE_TEXT, MPVOID, MPVOID);
      WinPostMsg(hwndFrame, WM_QUIT, MPVOID, MPVOID);
    });
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(atEnd.size(), 4u);
  EXPECT_EQ(atEnd[3].tabText, "Cole");
  EXPECT_GT(atEnd[3].id, coleBefore + 4 * 4);  // five rebuilds of four pages each
}

}  // namespace
}  // namespace scenario
