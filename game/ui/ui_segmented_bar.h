#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct Blueprint;
}  // namespace engine

namespace UISystem {

// A row of level segments: the first `value` are full, the rest empty. Segments are made on
// demand from the template and never removed.
class UISegmentedBar : public engine::Component {
 public:
  // Set by the template.
  float updateTime = 0.1f;
  engine::RectTransform* mainPanel = nullptr;
  engine::RectTransform* segmentPanel = nullptr;
  engine::GameObject* segment = nullptr;             // segment 0 itself
  const engine::Blueprint* segmentPrefab = nullptr;  // copies of it for the other segments
  glm::vec4 fullColor{1, 0.8f, 0.2f, 1};
  glm::vec4 emptyColor{1, 1, 1, 0.25f};
  int maxSegments = 5;

  void Initialize(int max);
  void UpdateSegments(int maxSegments);
  void SetValue(int value);
  void UpdateValue(int value);

  const std::vector<engine::Image*>& allSegments() const { return segments; }
  int value() const { return currentValue; }

 private:
  std::vector<engine::Image*> segments;
  int currentValue = 0;
};

}  // namespace UISystem
