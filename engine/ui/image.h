#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle
  Sliced,  // the sprite's borders kept at their size, the middle stretched
  Filled,  // only fillAmount of the rectangle is drawn
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right, Top, Left.
namespace FillOrigin {
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, Top = 1;
constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

// A sprite, or a plain colour when it has none, tinted by its colour. A filled image draws a
// part of itself: a bar from one side, or a pie from its centre. Horizontal and vertical fills
// of a sprite with borders keep the corners unstretched.
class Image : public Graphic {
 public:
  const Sprite* sprite() const { return sprite_ ? &*sprite_ : nullptr; }
  void SetSprite(const Sprite* sprite);  // copied; nullptr draws plain colour
  void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }

  ImageType type() const { return type_; }
  void SetType(ImageType type) { SetAndMark(type_, type); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { SetAndMark(fillMethod_, method); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { SetAndMark(fillOrigin_, origin); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { SetAndMark(fillClockwise_, clockwise); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { SetAndMark(preserveAspect_, preserve); }
  // Canvas units per sprite pixel of a sliced border.
  float borderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { SetAndMark(borderScale_, scale); }

  const Texture* mainTexture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }
  void Populate(std::vector<UiLocalVertex>& triangles) const override;

 private:
  UiRect DrawnRect() const;

  std::optional<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float borderScale_ = 1;
};

}  // namespace engine
