#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
struct Sprite;
}  // namespace engine

// A screen-edge arrow for something out of view: it sits on the border of the screen where the
// line from the player to the target leaves the view, turned towards the target.
class UITrackerPointer : public engine::Component {
 public:
  // Set by the template.
  float boundsOffset = 80;
  engine::Image* icon = nullptr;
  engine::RectTransform* pointerRectTransform = nullptr;
  engine::RectTransform* holderRectTransform = nullptr;
  float moveDelta = 50;
  float moveFrequency = 1.5f;

  engine::RectTransform* parentRectTransform = nullptr;
  engine::RectTransform* rectTransform = nullptr;
  glm::vec3 offset{0};
  glm::vec2 targetAnchoredPosition{0};
  glm::vec2 screenPoint{0};
  bool showed = false;
  float yPosition = 0;

  bool IsOffScreen() const { return isOffScreen; }
  engine::Transform* target() const;

  void Awake() override;

  void Enable(bool enable);
  void SetTarget(engine::Transform* tracked);
  void SetTarget(engine::Transform* tracked, glm::vec3 trackedOffset);
  void SetIcon(const engine::Sprite* sprite);
  void ShowHint();
  void UpdatePosition(const engine::FrustumPlanes& planes);
  void UpdatePositionNoHide(const engine::FrustumPlanes& planes);
  float SinPulse(float time) const;
  static int GetAngleFromVector(glm::vec2 direction);

 private:
  // Steps shared by both updates: where the target shows in the parent rectangle and whether
  // that is beyond the border margin. False without a target, a player or a camera.
  bool Locate(const engine::FrustumPlanes& planes, float& angle);
  glm::vec2 ClampedToBorder() const;
  void SetArrowAngle(float angle);

  engine::Ref<engine::GameObject> targetObject;
  bool isOffScreen = false;
  engine::Sequence hintSequence;
};
