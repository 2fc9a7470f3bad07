#pragma once
// Whole files in and out, `-` being standard input or output.

#include <string>
#include <string_view>

namespace cardscli {

// The file's bytes; a Problem naming the file when it cannot be read.
std::string ReadInput(const std::string& path);
// Writes the bytes to standard output for `-`, else in the file's place so that a crash never
// leaves half of them; a Problem naming the file when that fails.
void WriteOutput(const std::string& path, std::string_view bytes);
// The name messages use for a path: "standard input" for `-`.
std::string Shown(const std::string& path);

}  // namespace cardscli
