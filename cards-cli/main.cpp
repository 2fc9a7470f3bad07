/*
 * Hands the arguments to cardscli::Main and returns its result as the exit code.
 */
#include "cards-cli/cli.h"

int main(int argc, char** argv) {
  return cardscli::Main(argc, argv);
}
