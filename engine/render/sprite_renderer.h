#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

// A sprite lying in the world on its object's local x/y plane, seen from -z, drawn unlit and
// blended. No sprite draws nothing.
class SpriteRenderer : public Component {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Colors::white;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
