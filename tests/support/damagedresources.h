#pragma once
// The program's resources with some of them taken out, for the failures a missing string,
// message or accelerator table causes. Install it after the Scenario is made (which installs the
// whole set) and keep it alive while the program runs.

#include <vector>

#include "platform/pm/resource.h"

namespace scenario {

class DamagedResources {
 public:
  DamagedResources();
  DamagedResources& withoutString(USHORT id);
  DamagedResources& withoutMessage(USHORT id);
  DamagedResources& withoutAccelerators();
  // Makes this set module 0 for the next run.
  void install();

 private:
  std::vector<StringDef> strings_;
  std::vector<StringDef> messages_;
  ResourceSet set_;
};

}  // namespace scenario
