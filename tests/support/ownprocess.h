#pragma once
// A test of this test program run in a process of its own: a second start of the program that
// shares nothing with the first but the files and the user profile it left.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

using Variables = std::vector<std::pair<std::string, std::string>>;

// Runs the test named "Suite.Name" with these environment variables added, its standard output
// and standard error in the file `log`. Returns its exit code, -1 when it did not end normally.
int RunTestInOwnProcess(const std::string& test, const Variables& variables,
                        const std::string& log);
// The same without waiting for its end: the child's process id, -1 when it cannot be started.
int StartTestInOwnProcess(const std::string& test, const Variables& variables,
                          const std::string& log);

// Registers the test "suite.name" that only RunTestInOwnProcess starts: it exists in the process
// started for it and in no other run. Called at namespace scope, before the tests run:
//   const bool kRegistered = RegisterOwnProcessTest("Suite", "Name", [] { ... });
bool RegisterOwnProcessTest(const char* suite, const char* name, std::function<void()> body,
                            const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace scenario
