#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;

// A text label drawn with a baked font (the default font when none is set). It wraps at its
// rectangle's width when wrapping is on, and with best fit shrinks its font size (down to the
// minimum) until the text fits its rectangle. Formatting is the caller's ("{0}" through fmt).
// Changing the text, font or size marks its rectangle dirty, for the fitters and groups above.
class Text final : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  const Font* font() const;
  void SetFont(const Font* font);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { SetAndMark(alignment_, alignment); }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { SetAndMark(wrap_, wrap); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { SetAndMark(lineSpacing_, spacing); }
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool bestFit, float minSize = 10, float maxSize = 300);

  // The font size last used for drawing (smaller than fontSize when best fit shrank it).
  float shownFontSize() const;
  // Size of the text on one line per paragraph, and its height when wrapped at the current width.
  float preferredWidth() const;
  float preferredHeight() const { return HeightAtWidth(wrap_ ? rectTransform().rect().width() : kNoWrap); }
  // Height of the text wrapped at a width (when wrapping is on).
  float HeightAtWidth(float width) const;
  // The lines as they are drawn.
  const std::vector<TextLine>& lines() const;

  const Texture* mainTexture() const override;
  void Populate(std::vector<UiLocalVertex>& triangles) const override;

 private:
  struct Shape {
    unsigned textVersion = 0;
    const Font* font = nullptr;
    float fontSize = 0;
    glm::vec2 size{0};
    Alignment alignment{};
    bool wrap = false;
    bool bestFit = false;
    float minSize = 0, maxSize = 0, lineSpacing = 0;
    bool operator==(const Shape&) const = default;
  };
  void Refresh() const;
  void FitSize(const Font& font, const UiRect& rect, float wrapWidth) const;
  // Appends the quads of one line's glyphs, its pen starting at `start` on the baseline.
  void PlaceGlyphs(const Font& font, const TextLine& line, glm::vec2 start, float scale) const;
  float LineHeight(const Font& font, float size) const;

  std::string text_;
  unsigned textVersion_ = 0;  // grows with every change of the text
  const Font* font_ = nullptr;
  float fontSize_ = 40;
  Alignment alignment_ = Alignment::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  float minSize_ = 10;
  float maxSize_ = 300;

  // Laid-out glyphs (colourless), rebuilt only when the shape changes.
  mutable Shape shape_;
  mutable bool shaped_ = false;
  mutable float shownSize_ = 0;
  mutable std::vector<TextLine> lines_;
  mutable std::vector<TextLine> measured_;  // scratch of the size queries
  mutable Shape measuredShape_;             // what preferredWidth_ was measured for
  mutable float preferredWidth_ = -1;
  mutable std::vector<UiLocalVertex> glyphQuads_;
};

}  // namespace engine
