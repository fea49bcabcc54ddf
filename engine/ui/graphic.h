#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_structure.h"

namespace engine {

// A vertex of an element's geometry, in the element's local space.
struct UiLocalVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// A UI element that draws: an image or a text label. It is drawn when it is enabled and its
// object is active; canvas groups above it multiply its alpha.
class Graphic : public Component {
 public:
  glm::vec4 color() const { return color_; }
  void SetColor(glm::vec4 color) { SetAndMark(color_, color); }
  float alpha() const { return color_.w; }
  void SetAlpha(float alpha) { SetAndMark(color_.w, alpha); }
  // A multiplier set by the control this graphic belongs to (pressed, disabled tints).
  glm::vec4 stateTint() const { return stateTint_; }
  void SetStateTint(glm::vec4 tint) { SetAndMark(stateTint_, tint); }

  // Whether the pointer can hit it.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform& rectTransform() const {
    if (!rectTransform_) rectTransform_ = &RequireRectTransform(gameObject());
    return *rectTransform_.Get();
  }

  // nullptr draws with plain white.
  virtual const Texture* mainTexture() const = 0;
  // Appends the element's triangles (three vertices each) in local space.
  virtual void Populate(std::vector<UiLocalVertex>& triangles) const = 0;
  // Grows with every change of what Populate or mainTexture give; every setter that changes
  // them calls MarkGraphicDirty, so a canvas keeps its built triangles while this stands still.
  std::uint32_t graphicVersion() const { return graphicVersion_; }
  void MarkGraphicDirty() { ++graphicVersion_; }
  // Whether a point of the local space hits the element.
  virtual bool Raycast(glm::vec2 localPoint) const { return rectTransform().rect().Contains(localPoint); }

  void Awake() override { RequireRectTransform(gameObject()); }
  void OnEnable() override { MarkUiStructureChanged(*this); }
  void OnDisable() override { MarkUiStructureChanged(*this); }

 protected:
  glm::vec4 vertexColor() const { return color_ * stateTint_; }
  template <typename T>
  void SetAndMark(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkGraphicDirty();
  }

 private:
  mutable Ref<RectTransform> rectTransform_;
  glm::vec4 color_{1, 1, 1, 1};
  glm::vec4 stateTint_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  std::uint32_t graphicVersion_ = 0;
};

}  // namespace engine
