#include "platform/pm/gpi/presentationspace.h"

#include <map>
#include <mutex>

#include "platform/pm/system/handles.h"

namespace pm {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<HPS, HWND> spaces;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // never destroyed: exit routines may paint
  return *registry;
}

}  // namespace

HPS AllocatePs(HWND hwnd) {
  HPS hps = NewHandle(HandleKind::kPresSpace);
  std::lock_guard lock(TheRegistry().mutex);
  TheRegistry().spaces[hps] = hwnd;
  return hps;
}

HWND WindowOfPs(HPS hps) {
  std::lock_guard lock(TheRegistry().mutex);
  auto it = TheRegistry().spaces.find(hps);
  return it == TheRegistry().spaces.end() ? NULLHANDLE : it->second;
}

bool FreePs(HPS hps) {
  std::lock_guard lock(TheRegistry().mutex);
  return TheRegistry().spaces.erase(hps) > 0;
}

}  // namespace pm
