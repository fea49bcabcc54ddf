#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/tween.h"
#include "game/ui/ui_world_bar.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
struct Blueprint;
}  // namespace engine

namespace UISystem {

// A row of segments over a station (for instance charges left), facing the game camera; it can
// empty and refill segment by segment and give a squash-and-stretch shake.
class UIWorldSegmentBar : public UIWorldBar {
 public:
  // Set by the template.
  engine::Canvas* canvas = nullptr;
  float updateTime = 0.1f;
  engine::RectTransform* mainBar = nullptr;
  engine::RectTransform* segmentBar = nullptr;
  engine::GameObject* segment = nullptr;             // segment 0 itself
  const engine::Blueprint* segmentPrefab = nullptr;  // copies of it for the other segments
  glm::vec4 fullColor{1, 0.8f, 0.2f, 1};
  glm::vec4 emptyColor{1, 1, 1, 0.3f};

  void Awake() override;

  void UpdateSegments(int maxSegments);
  void SetValue(int value);
  void SetValueAnimated(int value);
  void RefillValue(int value, int max, std::function<void()> onCompleted);
  void Shake();
  // Unlike the fill bar's, a second hide leaves the pending one to run.
  void EnableBar(bool enable);
  void UpdateValue(int value, int max);
  void UpdateValueAnimated(int value, int max);

  const std::vector<engine::Image*>& allSegments() const { return segments; }

 protected:
  engine::Transform* face() const override;

 private:
  int segmentCount() const { return static_cast<int>(segments.size()); }

  std::vector<engine::Image*> segments;
  int currentValue = 0;
  engine::Sequence colorSequence;
  glm::vec3 baseLocalPosition{0};
};

}  // namespace UISystem
