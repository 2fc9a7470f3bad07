#include "platform/os/utf8sink.h"

#include <string>

#include "platform/os/codepage.h"

namespace os {

// Code page 437 is one byte a character, so a write that ends anywhere ends between characters.
bool Utf8Sink::Write(const char* bytes, std::size_t size) {
  const std::string text = Utf8FromCp437({bytes, size});
  return device_->Write(text.data(), text.size());
}

}  // namespace os
