#include <atomic>

#include "platform/pm/resource.h"

namespace {
std::atomic<const ResourceSet*> gResources{nullptr};
}

void WinSetResources(const ResourceSet* resources) {
  gResources.store(resources);
}

const ResourceSet* WinQueryResources(HMODULE module) {
  return module == 0 ? gResources.load() : nullptr;
}
