#pragma once
// A test with the null driver, the UI thread's anchor block and queue, and the recording window
// class, as most tests of the core start.

#include <gtest/gtest.h>

#include "platform/null/nulldriver.h"
#include "tests/pm/support/recorder.h"

namespace testing_pm {

class RecordingTest : public testing::Test {
 protected:
  void SetUp() override {
    pm::InstallNullDriver();
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    Recorder::RegisterClass(hab);
  }

  Recorder& rec = Recorder::instance();
  HAB hab = 0;
  HMQ hmq = 0;
};

}  // namespace testing_pm
