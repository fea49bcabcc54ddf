/*
 * Turns a sprite, or plain colour when none is set, into triangles. Populate fits the rectangle
 * through DrawnRect and pairs it with texture coordinates. A radial fill then goes straight to the
 * triangle list, while other images become a list of quads that is cut to the fill before it is
 * drawn.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <vector>

#include "engine/ui/image_geometry.h"

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
  if (sprite) {
    sprite_ = *sprite;
  } else {
    sprite_.reset();
  }
  MarkGraphicDirty();
}

void Image::SetFillAmount(float amount) { SetAndMark(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

UiRect Image::DrawnRect() const {
  UiRect r = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || sprite_->size().x <= 0 || sprite_->size().y <= 0 || r.size.y <= 0) return r;
  const float spriteAspect = sprite_->size().x / sprite_->size().y;
  const glm::vec2 pivot = rectTransform().pivot();
  // A square sprite in a 200 by 100 rectangle: 2 > 1, so the width becomes 100, and a pivot of 0.5
  // moves the left edge by 50 to keep it centred.
  if (r.size.x / r.size.y > spriteAspect) {
    const float width = r.size.y * spriteAspect;
    r.position.x += (r.size.x - width) * pivot.x;
    r.size.x = width;
  } else {
    const float height = r.size.x / spriteAspect;
    r.position.y += (r.size.y - height) * pivot.y;
    r.size.y = height;
  }
  return r;
}

void Image::Populate(std::vector<UiLocalVertex>& triangles) const {
  const UiRect r = DrawnRect();
  const glm::vec4 color = vertexColor();
  const glm::vec2 uvMin = sprite_ ? sprite_->uvMin() : glm::vec2(0);
  const glm::vec2 uvMax = sprite_ ? sprite_->uvMax() : glm::vec2(1);
  const UvRect whole{r, uvMin, uvMax};

  if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360) {
    AppendRadialFill(whole, fillAmount_, fillOrigin_, fillClockwise_, color, triangles);
    return;
  }

  // Kept between calls to reuse its memory; without the clear, the previous image's quads would be
  // drawn again.
  thread_local std::vector<UvRect> parts;
  parts.clear();
  const bool sliced = sprite_ && sprite_->hasBorder() && (type_ == ImageType::Sliced || type_ == ImageType::Filled);
  if (sliced) {
    // A 10 pixel border of a 100 pixel sprite spanning 0.2 to 0.7 takes 0.05 of the texture.
    // borderScale_ changes the drawn size and leaves this alone.
    const glm::vec2 pixelToUv = (uvMax - uvMin) / sprite_->size();
    const glm::vec4 uvBorder(sprite_->border.x * pixelToUv.x, sprite_->border.y * pixelToUv.y,
                             sprite_->border.z * pixelToUv.x, sprite_->border.w * pixelToUv.y);
    SlicedParts(r, sprite_->border * borderScale_, uvMin, uvMax, uvBorder, parts);
  } else {
    parts.push_back(whole);
  }
  // Cutting after slicing leaves the corners at their size while the bar shortens.
  if (type_ == ImageType::Filled) {
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    ClipToFill(parts, r, axis, fillAmount_, fillOrigin_ == 1);
  }
  for (const UvRect& part : parts) AppendQuad(part, color, triangles);
}

}  // namespace engine
