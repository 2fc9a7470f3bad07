#pragma once
// Card texts are code page 437 inside the deck and UTF-8 everywhere else.

#include <string>
#include <string_view>
#include <vector>

namespace cardscli {

std::string ToUtf8(std::string_view cp437);

struct Encoded {
  std::string bytes;
  // One entry per character the deck cannot hold, saying what it became ("“ became \"").
  std::vector<std::string> changes;
};

// A character code page 437 lacks becomes its nearest one, else `?`; bytes that are not UTF-8
// become `?` too.
Encoded ToCp437(std::string_view utf8);

}  // namespace cardscli
