// Memory objects. Each is committed when it is allocated, since nothing here commits memory
// later, and starts zero-filled. Only addresses DosAllocMem handed out may be freed.

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

#include "platform/os/dosproc.h"

namespace {

class MemoryObjects {
 public:
  static MemoryObjects& Instance() {
    static MemoryObjects objects;
    return objects;
  }

  PVOID Allocate(ULONG cb) {
    auto block = std::make_unique<std::byte[]>(cb);
    PVOID address = block.get();
    std::lock_guard lock(mutex_);
    blocks_.emplace(address, std::move(block));
    return address;
  }

  bool Free(PVOID address) {
    std::lock_guard lock(mutex_);
    return blocks_.erase(address) != 0;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<PVOID, std::unique_ptr<std::byte[]>> blocks_;
};

}  // namespace

APIRET DosAllocMem(PVOID* ppb, ULONG cb, ULONG flag) {
  if (ppb == nullptr || cb == 0 || (flag & (PAG_READ | PAG_WRITE | PAG_EXECUTE)) == 0) {
    return ERROR_INVALID_PARAMETER;
  }
  try {
    *ppb = MemoryObjects::Instance().Allocate(cb);
  } catch (const std::bad_alloc&) {
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  return NO_ERROR;
}

APIRET DosFreeMem(PVOID pb) {
  return MemoryObjects::Instance().Free(pb) ? NO_ERROR : ERROR_INVALID_ADDRESS;
}
