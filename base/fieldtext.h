#pragma once
// Texts kept in fixed-size fields. A text fits a field when its terminating zero lies inside
// the field; readers never look past the field's end.

#include <cstddef>
#include <cstring>

// The length of the text held in a field of `size` bytes; `size` when the field has no zero.
inline std::size_t FieldTextLength(const char* field, std::size_t size) {
  const void* zero = std::memchr(field, 0, size);
  return zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : size;
}

// TRUE when the field holds its text's terminating zero.
inline bool FieldHoldsText(const char* field, std::size_t size) {
  return FieldTextLength(field, size) < size;
}

// Copies the text of a source field into a destination field, up to and including its zero;
// a text too long for the destination is cut to the destination's width less one byte.
inline void CopyFieldText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize) {
  std::size_t n = FieldTextLength(src, srcSize);
  if (n >= dstSize) n = dstSize - 1;
  std::memmove(dst, src, n);
  dst[n] = '\0';
}
