#pragma once
// What the program says: problems end a command with one line on standard error and exit code 1;
// notices are said and the command goes on; verbose lines only with -v.

#include <stdexcept>
#include <string>

namespace cardscli {

struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void SetVerbose(bool on);
bool Verbose();
// One line on standard error, after the program's name.
void Say(const std::string& line);
// As Say, with -v only.
void Tell(const std::string& line);
// A tab text or file name as messages show it, in quotes.
std::string Quoted(const std::string& text);

}  // namespace cardscli
