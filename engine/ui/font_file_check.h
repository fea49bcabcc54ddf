#pragma once

#include <span>
#include <string>

namespace engine {

// The TrueType reader follows every offset a font file gives without looking where it points, so
// a truncated or damaged file would have it read past the bytes. Checks what it follows: the table
// directory, the tables it reads with their least sizes, the glyph locations and the character
// map it picks. Returns what is wrong, or nothing for a file it can read.
std::string TrueTypeProblem(std::span<const unsigned char> bytes);

}  // namespace engine
