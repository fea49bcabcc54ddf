/*
 * Walks the text one code point at a time, adding up glyph advances and kerning, and closes a line
 * at a newline or before a glyph that would pass maxWidth. Lines are byte ranges without the
 * newline. Empty text still gives one empty line, and a final newline adds one more.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

namespace engine {

namespace {

// Width of text[begin, end) without its trailing spaces.
float TrimmedWidth(const Font& font, std::string_view text, std::size_t begin, std::size_t end, float fontSize) {
  while (end > begin && text[end - 1] == ' ') --end;
  return font.MeasureWidth(text.substr(begin, end - begin), fontSize);
}

}  // namespace

void BreakLines(const Font& font, std::string_view text, float fontSize, float maxWidth, std::vector<TextLine>& lines) {
  lines.clear();
  // An empty font gives scale 0, which avoids dividing by its baked height.
  const float scale = font.empty() ? 0.0f : fontSize / font.bakedPixelHeight();
  std::size_t lineStart = 0;
  std::size_t lastSpace = std::string_view::npos;  // position of the last space on this line
  float width = 0;
  char32_t previous = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t charStart = at;
    const char32_t c = NextCodepoint(text, at);
    if (c == U'\n') {
      lines.push_back({lineStart, charStart, TrimmedWidth(font, text, lineStart, charStart, fontSize)});
      lineStart = at;
      lastSpace = std::string_view::npos;
      width = 0;
      previous = 0;
      continue;
    }
    const Glyph* glyph = font.Find(c);
    float advance = glyph ? glyph->advance * scale : 0.0f;
    if (previous) advance += font.Kerning(previous, c) * fontSize;
    // Spaces may hang past maxWidth, and a line takes at least one character, so even a tiny width
    // moves on. In "ab cd" overflowing at "d", lastSpace is 2 and breakAt 3: the line is bytes 0
    // to 3, measured as "ab".
    if (c != U' ' && width + advance > maxWidth && charStart > lineStart) {
      // Break after the last space, or inside an overlong word.
      const std::size_t breakAt = lastSpace != std::string_view::npos ? lastSpace + 1 : charStart;
      lines.push_back({lineStart, breakAt, TrimmedWidth(font, text, lineStart, breakAt, fontSize)});
      lineStart = breakAt;
      lastSpace = std::string_view::npos;
      // The characters carried over, "cd" in that case, are measured afresh, since width still
      // counted the closed line.
      width = font.MeasureWidth(text.substr(lineStart, at - lineStart), fontSize);
      previous = c;
      continue;
    }
    if (c == U' ') lastSpace = charStart;
    width += advance;
    previous = c;
  }
  lines.push_back({lineStart, text.size(), TrimmedWidth(font, text, lineStart, text.size(), fontSize)});
}

}  // namespace engine
