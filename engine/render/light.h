#pragma once

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

enum class LightShadows { None, Soft };

// A directional light shining along its object's forward axis (the sun). The renderer uses the
// first enabled one.
class Light : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  // How dark shadows get: 0 invisible, 1 no direct light at all.
  float shadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }

  glm::vec3 direction() const;  // where the light travels

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Colors::white;
  float intensity_ = 1;
  LightShadows shadows_ = LightShadows::Soft;
  float shadowStrength_ = 0.6f;
};

}  // namespace engine
