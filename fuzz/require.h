#pragma once
// What a fuzz target checks after each input: a broken invariant stops the run as a crash, so
// that libFuzzer keeps the input.

inline void Require(bool held) {
  if (!held) __builtin_trap();
}
