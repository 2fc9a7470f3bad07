/*
 * These tests follow a request for the printer device from the choice of a target to the bytes
 * that arrive there. The choice is tested on its own with faked probes; the stream tests then
 * write through an ordinary FILE* and read back what reached a named file, a spooler script or a
 * raw port. Except for the raw port, which is opened directly, the target comes from
 * TESSARY_PRINTER and PATH in the process environment. Those settings outlive a test, so each test
 * that calls OpenDeviceStream first sets or unsets what it depends on.
 */
#include "platform/os/device.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/os/printerroute.h"
#include "platform/os/rawportsink.h"
#include "tests/support/scratchdir.h"

namespace {

using os::ChoosePrinterRoute;
using os::PrinterEnvironment;
using os::PrinterKind;
using tessary::testing::ReadFileBytes;
using tessary::testing::ScratchDir;
using tessary::testing::WriteFileBytes;

struct RouteCase {
  const char* what;
  // Null means the variable is not set; an empty string has to give the same result.
  const char* printerVariable;
  const char* searchPath;
  bool rawWritable;
  PrinterKind kind;
  const char* path;
};

TEST(PrinterRoute, ChoosesTheFirstAvailableTarget) {
  // The rows go down the order of preference: named file, lp found on PATH, writable raw port,
  // none.
  const RouteCase cases[] = {
      {"named beats all", "/tmp/out.txt", "/usr/bin", true, PrinterKind::kNamed, "/tmp/out.txt"},
      {"empty name is unset", "", "/usr/bin", true, PrinterKind::kSpooler, "/usr/bin/lp"},
      {"spooler beats port", nullptr, "/opt:/usr/bin", true, PrinterKind::kSpooler, "/usr/bin/lp"},
      {"relative entries skipped", nullptr, "bin::.:/usr/bin/", false, PrinterKind::kSpooler,
       "/usr/bin/lp"},
      {"only relative entries", nullptr, "bin:.", true, PrinterKind::kRawPort, "/dev/lp0"},
      {"no PATH", nullptr, nullptr, true, PrinterKind::kRawPort, "/dev/lp0"},
      {"nothing", nullptr, "/opt", false, PrinterKind::kNone, ""},
  };
  for (const RouteCase& c : cases) {
    PrinterEnvironment env;
    env.printerVariable = c.printerVariable;
    env.searchPath = c.searchPath;
    // "bin/lp" counts as executable on purpose: a search that did not skip the relative entry
    // "bin" would pick it and fail the row. Only the exact "/usr/bin/lp" is accepted, so the entry
    // "/usr/bin/" must be joined without a doubled slash.
    env.isExecutable = [](const std::string& p) { return p == "/usr/bin/lp" || p == "bin/lp"; };
    env.isWritable = [&](const std::string& p) { return c.rawWritable && p == "/dev/lp0"; };
    const auto route = ChoosePrinterRoute(env);
    EXPECT_EQ(route.kind, c.kind) << c.what;
    EXPECT_EQ(route.path, c.path) << c.what;
  }
}

TEST(DeviceStream, NamedFileGetsTheTextFromItsStartWithLineFeeds) {
  ScratchDir dir;
  const std::string out = dir.Path("printer.txt");
  // The file starts longer than the text to be printed, so any old bytes that survived the open
  // would show up in the comparison.
  WriteFileBytes(out, std::string(100, 'x'));
  ::setenv("TESSARY_PRINTER", out.c_str(), 1);
  std::FILE* lpt = OpenDeviceStream("lpt1", "w");
  ASSERT_NE(lpt, nullptr);
  std::fprintf(lpt, "%s\n\n", "one\ntwo");
  EXPECT_EQ(std::fclose(lpt), 0);
  EXPECT_EQ(ReadFileBytes(out), "one\ntwo\n\n");
}

TEST(DeviceStream, DeviceNameIgnoresCaseAndColon) {
  ScratchDir dir;
  ::setenv("TESSARY_PRINTER", dir.Path("p").c_str(), 1);
  for (const char* name : {"lpt1", "LPT1", "Lpt1:"}) {
    std::FILE* lpt = OpenDeviceStream(name, "w");
    EXPECT_NE(lpt, nullptr) << name;
    if (lpt) std::fclose(lpt);
  }
  ::testing::internal::CaptureStderr();
  // TESSARY_PRINTER still names a usable file here, so a null result comes from the device name,
  // or below from the read mode, and not from a lack of targets.
  for (const char* name : {"lpt2", "lpt", "com1", "lpt1::"})
    EXPECT_EQ(OpenDeviceStream(name, "w"), nullptr) << name;
  EXPECT_EQ(OpenDeviceStream("lpt1", "r"), nullptr);
  ::testing::internal::GetCapturedStderr();
}

// A stand-in spooler on PATH that copies its standard input to a file.
class SpoolerTest : public ::testing::Test {
 protected:
  // PATH is reduced to the scratch folder, so no installed lp can be picked up. A script must
  // therefore call programs by absolute path, as with /bin/cat, or use shell built-ins.
  void InstallSpooler(const std::string& script) {
    const std::string lp = dir_.Path("lp");
    WriteFileBytes(lp, "#!/bin/sh\n" + script + "\n");
    ::chmod(lp.c_str(), 0755);
    ::unsetenv("TESSARY_PRINTER");
    ::setenv("PATH", dir_.Path("").c_str(), 1);
    ::setenv("TESSARY_TEST_LP_OUT", dir_.Path("job").c_str(), 1);
  }
  ScratchDir dir_;
};

TEST_F(SpoolerTest, SpoolerReceivesTheWholeTextByTheTimeTheStreamIsClosed) {
  InstallSpooler("echo 'request id is lp-1' ; exec /bin/cat > \"$TESSARY_TEST_LP_OUT\"");
  std::FILE* lpt = OpenDeviceStream("lpt1", "w");
  ASSERT_NE(lpt, nullptr);
  // The job is 100005 bytes, more than the 65536 a Linux pipe holds by default, so it cannot just
  // sit in the pipe. Reading the job file straight after fclose works only if the close waits for
  // the spooler to end.
  const std::string big(100000, 'n');
  std::fprintf(lpt, "%s\n\n%s\n\n", "a", big.c_str());
  EXPECT_EQ(std::fclose(lpt), 0);
  EXPECT_EQ(ReadFileBytes(dir_.Path("job")), "a\n\n" + big + "\n\n");
}

TEST_F(SpoolerTest, SpoolerThatQuitsEarlyFailsTheCloseWithoutEndingTheProgram) {
  InstallSpooler("exit 3");
  std::FILE* lpt = OpenDeviceStream("lpt1", "w");
  ASSERT_NE(lpt, nullptr);
  // A megabyte cannot fit in the pipe, so the writes meet a closed reading end. By default that
  // raises SIGPIPE, which would kill the test program; the error has to come back from fclose
  // instead.
  const std::string big(1 << 20, 'n');
  std::fputs(big.c_str(), lpt);
  EXPECT_NE(std::fclose(lpt), 0);
}

TEST(DeviceStream, RawPortGetsCarriageReturnBeforeEachLineFeed) {
  ScratchDir dir;
  const std::string port = dir.Path("lp0");
  WriteFileBytes(port, "");
  auto sink = os::OpenRawPort(port);
  ASSERT_TRUE(sink);
  // The stream takes over the sink, so closing the stream is what finishes the output.
  std::FILE* lpt = os::OpenSinkStream(std::move(sink), "w");
  ASSERT_NE(lpt, nullptr);
  std::fprintf(lpt, "%s\n\n%s\n\n", "a\nb", "");
  EXPECT_EQ(std::fclose(lpt), 0);
  // The five line feeds in "a\nb\n\n\n\n" each gain a carriage return, which with the two letters
  // gives 12 bytes.
  EXPECT_EQ(ReadFileBytes(port), "a\r\nb\r\n\r\n\r\n\r\n");
}

TEST(DeviceStream, NoPrinterGivesNullAndOneLineOnStandardError) {
  // A real writable port would be chosen as the last resort, and the test would then print to it.
  if (::access("/dev/lp0", W_OK) == 0) GTEST_SKIP() << "this machine has a writable /dev/lp0";
  ScratchDir dir;
  ::unsetenv("TESSARY_PRINTER");
  ::setenv("PATH", dir.Path("").c_str(), 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(OpenDeviceStream("lpt1", "w"), nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("lpt1"), std::string::npos) << err;
  // The first line feed must also be the last character, which means exactly one line. Empty text
  // would pass here, since both sides would equal npos, but the search for "lpt1" above rules that
  // out.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

// A name that was given but fails to open must end in null, whatever PATH or a raw port could
// offer, and the message must say which path failed.
TEST(DeviceStream, NamedTargetThatCannotBeOpenedIsNotReplacedByAnother) {
  ::setenv("TESSARY_PRINTER", "/nonexistent-folder/printer", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(OpenDeviceStream("lpt1", "w"), nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/nonexistent-folder/printer"), std::string::npos) << err;
}

}  // namespace
