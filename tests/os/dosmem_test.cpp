/*
 * These tests allocate memory with DosAllocMem, use it and give it back with DosFreeMem. A block
 * must arrive zeroed, and DosFreeMem must accept exactly the address handed out, once.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/os/dosproc.h"

namespace {

constexpr ULONG kCommitted = PAG_COMMIT | PAG_READ | PAG_WRITE;

TEST(DosAllocMem, GivesZeroedWritableMemoryUntilFreed) {
  PVOID memory = nullptr;
  ASSERT_EQ(DosAllocMem(&memory, 42, kCommitted), NO_ERROR);
  ASSERT_NE(memory, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(memory);
  for (int i = 0; i < 42; ++i)
    EXPECT_EQ(bytes[i], 0) << i;
  std::memset(memory, 0x5A, 42);
  EXPECT_EQ(DosFreeMem(memory), NO_ERROR);
  // A second free of the same address is reported as an error and must not bring the program down.
  EXPECT_EQ(DosFreeMem(memory), ERROR_INVALID_ADDRESS);
}

TEST(DosAllocMem, RefusesBadRequests) {
  PVOID memory = nullptr;
  EXPECT_EQ(DosAllocMem(nullptr, 16, kCommitted), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosAllocMem(&memory, 0, kCommitted), ERROR_INVALID_PARAMETER);
  // Committing alone is not enough: the request must also name an access right.
  EXPECT_EQ(DosAllocMem(&memory, 16, PAG_COMMIT), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(memory, nullptr);
}

TEST(DosFreeMem, RefusesAddressesItDidNotHandOut) {
  PVOID memory = nullptr;
  ASSERT_EQ(DosAllocMem(&memory, 16, kCommitted), NO_ERROR);
  int local = 0;
  EXPECT_EQ(DosFreeMem(nullptr), ERROR_INVALID_ADDRESS);
  EXPECT_EQ(DosFreeMem(&local), ERROR_INVALID_ADDRESS);
  EXPECT_EQ(DosFreeMem(static_cast<char*>(memory) + 1), ERROR_INVALID_ADDRESS);
  // The block can still be freed, so the refused attempts, one of them with an address inside it,
  // did not release it.
  EXPECT_EQ(DosFreeMem(memory), NO_ERROR);
}

}  // namespace
