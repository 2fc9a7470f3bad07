#pragma once
// A template's presentation parameters in the PRESPARAMS form WinCreateWindow takes.

#include <cstddef>
#include <vector>

#include "platform/pm/resource.h"

namespace pm {

class PresParamBlock {
 public:
  PresParamBlock(const PresParamDef* params, std::size_t count);
  // nullptr when there are none.
  PVOID data() { return bytes_.empty() ? nullptr : bytes_.data(); }

 private:
  std::vector<BYTE> bytes_;
};

}  // namespace pm
