#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextLine {
  std::size_t begin;  // byte offsets into the text
  std::size_t end;
  float width;
};

// Breaks text into lines at newlines and, when a line would be wider than maxWidth, at the last
// space before it (a word longer than the line is cut where it overflows). Trailing spaces of a
// broken line are not counted in its width.
void BreakLines(const Font& font, std::string_view text, float fontSize, float maxWidth, std::vector<TextLine>& lines);

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

}  // namespace engine
