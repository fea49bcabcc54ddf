#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/font.h"

namespace engine {

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text);
  ++textVersion_;
  MarkGraphicDirty();
  rectTransform().MarkLayoutDirty();
}

void Text::SetFont(const Font* font) {
  if (font_ == font) return;
  font_ = font;
  MarkGraphicDirty();
  rectTransform().MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
  if (fontSize_ == size) return;
  fontSize_ = size;
  MarkGraphicDirty();
  rectTransform().MarkLayoutDirty();
}

const Font* Text::font() const { return font_ ? font_ : Font::defaultFont(scene().engine()); }

void Text::SetBestFit(bool bestFit, float minSize, float maxSize) {
  bestFit_ = bestFit;
  minSize_ = minSize;
  maxSize_ = std::max(minSize, maxSize);
  // Layout needs no mark, since the measuring methods use fontSize_, which best fit leaves alone.
  MarkGraphicDirty();
}

float Text::LineHeight(const Font& font, float size) const { return font.lineHeight() * size * lineSpacing_; }

float Text::shownFontSize() const {
  Refresh();
  return shownSize_;
}

const std::vector<TextLine>& Text::lines() const {
  Refresh();
  return lines_;
}

float Text::preferredWidth() const {
  const Font* f = font();
  if (!f) return 0;
  Shape key;
  key.textVersion = textVersion_;
  key.font = f;
  key.fontSize = fontSize_;
  if (preferredWidth_ >= 0 && key == measuredShape_) return preferredWidth_;
  // HeightAtWidth reuses measured_ for other breaks, so what is cached here is the width itself,
  // not the lines.
  BreakLines(*f, text_, fontSize_, kNoWrap, measured_);
  float width = 0;
  for (const TextLine& line : measured_) width = std::max(width, line.width);
  measuredShape_ = key;
  preferredWidth_ = width;
  return width;
}

float Text::HeightAtWidth(float width) const {
  const Font* f = font();
  if (!f) return 0;
  BreakLines(*f, text_, fontSize_, wrap_ ? width : kNoWrap, measured_);
  return static_cast<float>(measured_.size()) * LineHeight(*f, fontSize_);
}

const Texture* Text::mainTexture() const {
  const Font* f = font();
  return f ? &f->atlas() : nullptr;
}

void Text::Refresh() const {
  const Font* f = font();
  const UiRect rect = rectTransform().rect();
  const Shape wanted{textVersion_, f,        fontSize_, rect.size, alignment_,
                     wrap_,        bestFit_, minSize_,  maxSize_,  lineSpacing_};
  if (shaped_ && wanted == shape_) return;
  shape_ = wanted;
  shaped_ = true;
  glyphQuads_.clear();
  lines_.clear();
  shownSize_ = fontSize_;
  if (!f || f->empty()) return;

  const float wrapWidth = wrap_ ? rect.width() : kNoWrap;
  BreakLines(*f, text_, shownSize_, wrapWidth, lines_);
  if (bestFit_) FitSize(*f, rect, wrapWidth);

  const float scale = shownSize_ / f->bakedPixelHeight();
  const float lineHeight = LineHeight(*f, shownSize_);
  const glm::vec2 align = AlignmentFactor(alignment_);
  const float blockHeight = static_cast<float>(lines_.size()) * lineHeight;
  // Baseline of the first line: the block sits in the rectangle by the vertical alignment.
  const float blockTop = rect.max().y - (rect.height() - blockHeight) * (1.0f - align.y);
  float baseline = blockTop - f->ascent() * shownSize_ - (lineHeight - f->lineHeight() * shownSize_) * 0.5f;
  for (const TextLine& line : lines_) {
    PlaceGlyphs(*f, line, {rect.min().x + (rect.width() - line.width) * align.x, baseline}, scale);
    baseline -= lineHeight;
  }
}

// Largest whole size from the top of the range down that fits the rectangle.
void Text::FitSize(const Font& f, const UiRect& rect, float wrapWidth) const {
  for (shownSize_ = std::floor(maxSize_); shownSize_ > minSize_; shownSize_ -= 1) {
    BreakLines(f, text_, shownSize_, wrapWidth, lines_);
    float widest = 0;
    for (const TextLine& line : lines_) widest = std::max(widest, line.width);
    const float height = static_cast<float>(lines_.size()) * LineHeight(f, shownSize_);
    if (widest <= rect.width() && height <= rect.height()) break;
  }
  shownSize_ = std::max(shownSize_, minSize_);
  BreakLines(f, text_, shownSize_, wrapWidth, lines_);
}

void Text::PlaceGlyphs(const Font& f, const TextLine& line, glm::vec2 start, float scale) const {
  const glm::vec4 white(1);
  float pen = start.x;
  char32_t previous = 0;
  const std::string_view part = std::string_view(text_).substr(line.begin, line.end - line.begin);
  for (std::size_t at = 0; at < part.size();) {
    const char32_t c = NextCodepoint(part, at);
    const Glyph* glyph = f.Find(c);
    if (!glyph) continue;
    if (previous) pen += f.Kerning(previous, c) * shownSize_;
    previous = c;
    const glm::vec2 low = glm::vec2(pen, start.y) + glyph->boxMin * scale;
    const glm::vec2 high = glm::vec2(pen, start.y) + glyph->boxMax * scale;
    if (high.x > low.x && high.y > low.y) {
      const UiLocalVertex bl{low, glyph->uvMin, white};
      const UiLocalVertex tl{{low.x, high.y}, {glyph->uvMin.x, glyph->uvMax.y}, white};
      const UiLocalVertex tr{high, glyph->uvMax, white};
      const UiLocalVertex br{{high.x, low.y}, {glyph->uvMax.x, glyph->uvMin.y}, white};
      glyphQuads_.insert(glyphQuads_.end(), {bl, tl, tr, bl, tr, br});
    }
    pen += glyph->advance * scale;
  }
}

void Text::Populate(std::vector<UiLocalVertex>& triangles) const {
  Refresh();
  const glm::vec4 color = vertexColor();
  for (UiLocalVertex vertex : glyphQuads_) {
    vertex.color = color;
    triangles.push_back(vertex);
  }
}

}  // namespace engine
