#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

// A ring in the object's x/y plane whose segment count follows its radius (no chord strays more
// than 0.01 from the true circle), plain or dotted. Drawn at the first frame; afterwards only the
// setters redraw it. A radius of 0.1 or less draws nothing.
class CircleLineRenderer : public engine::Component {
 public:
  static constexpr float DOTTED_LINE_TICKNESS_RATIO = 2.5f;
  static constexpr int NUM_CAP_VERTICES = 6;

  float radius = 2;
  float lineWidth = 0.05f;
  bool isDotted = false;
  std::shared_ptr<engine::Material> plainMaterial;
  std::shared_ptr<engine::Material> dottedMaterial;

  void Start() override;

  void SetRadius(float value);
  void SetWidth(float value);
  void SetIsDotted(bool value);

 private:
  engine::LineRenderer* lineRenderer = nullptr;
};
