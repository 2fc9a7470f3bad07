/*
 * Packs parameters end to end, each as id, byte count and value, behind a leading ULONG holding
 * the size of all that follows.
 */
#include "platform/pm/window/presparamblock.h"

#include <cstring>

namespace pm {

namespace {

void Append(std::vector<BYTE>& bytes, const void* data, std::size_t size) {
  const auto* begin = static_cast<const BYTE*>(data);
  bytes.insert(bytes.end(), begin, begin + size);
}

}  // namespace

PresParamBlock::PresParamBlock(const PresParamDef* params, std::size_t count) {
  if (params == nullptr || count == 0) return;
  bytes_.resize(sizeof(ULONG));
  for (std::size_t i = 0; i < count; ++i) {
    // A null value is written as an entry of length 0, whatever its cb says.
    const ULONG cb = params[i].value != nullptr ? params[i].cb : 0;
    Append(bytes_, &params[i].id, sizeof(ULONG));
    Append(bytes_, &cb, sizeof(ULONG));
    Append(bytes_, params[i].value, cb);
  }
  // The total leaves itself out: with a 4-byte ULONG, one 4-byte value gives 12 in a block of 16.
  const auto total = static_cast<ULONG>(bytes_.size() - sizeof(ULONG));
  std::memcpy(bytes_.data(), &total, sizeof total);
}

}  // namespace pm
