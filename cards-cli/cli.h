#pragma once
// The program: its command line parsed, the chosen command run, its exit code (0 done, 1 a
// problem with the deck or the input, 2 a wrong command line).

namespace cardscli {

int Main(int argc, char** argv);

}  // namespace cardscli
