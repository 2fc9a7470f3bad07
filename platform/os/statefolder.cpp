/*
 * Chooses the folder afresh on each call: an absolute XDG_STATE_HOME wins, anything else falls
 * back to the home folder.
 */
#include "platform/os/statefolder.h"

#include <cstdlib>

#include "platform/os/configfolder.h"

namespace os {

std::filesystem::path StateFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
    return std::filesystem::path(state) / "tessary";
  }
  return HomeFolder() / ".local" / "state" / "tessary";
}

}  // namespace os
