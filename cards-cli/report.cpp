/*
 * Writes messages to standard error; one flag for the whole process decides whether Tell passes
 * its line on to Say.
 */
#include "cards-cli/report.h"

#include <cstdio>

namespace cardscli {

namespace {
bool verbose = false;
}

void SetVerbose(bool on) {
  verbose = on;
}

bool Verbose() {
  return verbose;
}

void Say(const std::string& line) {
  std::fprintf(stderr, "tessary-cards: %s\n", line.c_str());
}

void Tell(const std::string& line) {
  if (verbose) Say(line);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace cardscli
