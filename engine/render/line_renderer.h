#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/material.h"

namespace engine {

enum class LineAlignment {
  View,        // the ribbon turns to face the camera
  TransformZ,  // the ribbon lies across the object's local z axis (flat rings on the ground)
};

// A ribbon through a list of points, optionally closed into a loop.
class LineRenderer : public Component {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);  // new points start at the origin
  glm::vec3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }
  void SetPosition(int index, glm::vec3 position);
  void SetPositions(std::span<const glm::vec3> positions);
  const std::vector<glm::vec3>& positions() const { return positions_; }

  // Points are world positions, or positions in the object's space when false.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  LineAlignment alignment() const { return alignment_; }
  void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  void SetEndWidth(float width) { endWidth_ = width; }
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  void SetEndColor(Color color) { endColor_ = color; }
  void SetColor(Color color) { startColor_ = endColor_ = color; }
  // Points of the half-disc rounding each open end; 0 cuts the ends square.
  int numCapVertices() const { return numCapVertices_; }
  void SetNumCapVertices(int count) { numCapVertices_ = glm::clamp(count, 0, 32); }

  // Colour and texture of the ribbon (drawn unlit); none draws plain vertex colours.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<glm::vec3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  LineAlignment alignment_ = LineAlignment::View;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  float widthMultiplier_ = 1;
  Color startColor_ = Colors::white;
  Color endColor_ = Colors::white;
  int numCapVertices_ = 0;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
