#pragma once
// The four kinds of save the attack tests meet every fault with: to an existing deck or to a new
// file, with the replacement copy unnamed until it is linked or named from the start (as on file
// systems without unnamed files).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/os/faulthook.h"

namespace tessary::testing {

struct SaveKind {
  const char* name;
  bool existing;
  bool named;  // replacement copies that have a name from the start
};

inline void PrintTo(const SaveKind& kind, std::ostream* os) {
  *os << kind.name;
}

inline auto AllSaveKinds() {
  return ::testing::Values(
      SaveKind{"ExistingDeck", true, false}, SaveKind{"ExistingDeckNamedCopy", true, true},
      SaveKind{"NewFile", false, false}, SaveKind{"NewFileNamedCopy", false, true});
}

inline std::string SaveKindName(const ::testing::TestParamInfo<SaveKind>& info) {
  return info.param.name;
}

// A test run once for each kind, the replacement copies named as its kind says.
class SaveKindTest : public ::testing::TestWithParam<SaveKind> {
 protected:
  void SetUp() override { os::ForceNamedReplacementFiles(GetParam().named); }
  void TearDown() override { os::ForceNamedReplacementFiles(false); }
};

}  // namespace tessary::testing
