#include "game/tutorial/ui_tracker_pointer.h"

#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/math/rotation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "game/characters/player_controller.h"
#include "game/ui/game_camera.h"
#include "game/world/mission_context.h"

engine::Transform* UITrackerPointer::target() const {
  engine::GameObject* object = targetObject.Get();
  return object ? &object->transform() : nullptr;
}

void UITrackerPointer::Awake() { rectTransform = &engine::RequireRectTransform(gameObject()); }

void UITrackerPointer::Enable(bool enable) { gameObject().SetActive(enable); }

// Zero scale hides the arrow until UpdatePosition finds the target off screen; clearing showed
// lets the hint play again at that moment.
void UITrackerPointer::SetTarget(engine::Transform* tracked) {
  transform().SetLocalScale(glm::vec3(0));
  showed = false;
  targetObject = tracked ? &tracked->gameObject() : nullptr;
  offset = glm::vec3(0);
}

// Unlike the overload without an offset, this one shows the arrow at once, at its old place until
// the next update.
void UITrackerPointer::SetTarget(engine::Transform* tracked, glm::vec3 trackedOffset) {
  transform().SetLocalScale(glm::vec3(1));
  targetObject = tracked ? &tracked->gameObject() : nullptr;
  offset = trackedOffset;
  showed = false;
}

void UITrackerPointer::SetIcon(const engine::Sprite* sprite) {
  if (icon) icon->SetSprite(sprite);
}

void UITrackerPointer::ShowHint() {
  if (!pointerRectTransform) return;
  engine::Transform& arrow = pointerRectTransform->transform();
  // Two sequences scaling the same arrow would fight, so a running one is ended first.
  hintSequence.Kill();
  hintSequence = engine::Tweens::CreateSequence()
                     .Append(engine::Tweens::Scale(arrow, 1.5f, 0.2f).SetEase(engine::Ease::Linear))
                     .Append(engine::Tweens::Scale(arrow, 1.0f, 0.2f).SetEase(engine::Ease::Linear))
                     .SetTarget(arrow.gameObject());
}

bool UITrackerPointer::Locate(const engine::FrustumPlanes& planes, float& angle) {
  const engine::Transform* tracked = target();
  const MissionContext* mission = MissionContext::Current();
  const PlayerController* player = mission ? mission->player() : nullptr;
  const engine::Camera* camera = GameMainCamera();
  if (!tracked || !player || !camera || !parentRectTransform) return false;
  const glm::vec3 from = player->Position();
  const glm::vec3 v = tracked->position() + offset - from;
  const float length = glm::length(v);
  glm::vec3 point = tracked->position() + offset;
  if (length > 1e-5f) {
    const engine::Ray ray(from, v);
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4; ++i) {
      float enter = 0;
      if (planes[static_cast<std::size_t>(i)].Raycast(ray, enter)) nearest = std::min(nearest, enter);
    }
    point = ray.GetPoint(glm::clamp(nearest, 0.0f, length));
  }
  screenPoint = glm::vec2(camera->WorldToScreenPoint(point));
  engine::ScreenPointToLocalPointInRectangle(*parentRectTransform, screenPoint, nullptr, targetAnchoredPosition);
  const glm::vec2 q = targetAnchoredPosition;
  const glm::vec2 half = parentRectTransform->rect().size * 0.5f;
  const float length2 = glm::length(q);
  angle = static_cast<float>(GetAngleFromVector(length2 > 1e-6f ? q / length2 : glm::vec2(0)));
  isOffScreen = q.x <= boundsOffset - half.x || q.x >= half.x - boundsOffset || q.y <= boundsOffset - half.y ||
                q.y >= half.y - boundsOffset;
  return true;
}

// Needs a parent rectangle, which a successful Locate guarantees, with sides of at least twice
// boundsOffset. With half.x 540 and an offset of 80, x = 700 becomes 460.
glm::vec2 UITrackerPointer::ClampedToBorder() const {
  const glm::vec2 half = parentRectTransform->rect().size * 0.5f;
  const glm::vec2 q = targetAnchoredPosition;
  return {glm::clamp(q.x, boundsOffset - half.x, half.x - boundsOffset),
          glm::clamp(q.y, boundsOffset - half.y, half.y - boundsOffset)};
}

void UITrackerPointer::SetArrowAngle(float angle) {
  // An angle of 270 gives a full turn, so the unrotated arrow is the one for a target straight
  // below.
  if (pointerRectTransform)
    pointerRectTransform->transform().SetLocalRotation(engine::AngleAxis(angle + 90, {0, 0, 1}));
}

void UITrackerPointer::UpdatePosition(const engine::FrustumPlanes& planes) {
  float angle = 0;
  if (!Locate(planes, angle)) return;
  SetArrowAngle(angle);
  if (!isOffScreen) {
    transform().SetLocalScale(glm::vec3(0));
    return;
  }
  // The hint plays once per SetTarget; coming back into view does not clear showed.
  if (!showed) {
    showed = true;
    ShowHint();
  }
  transform().SetLocalScale(glm::vec3(1));
  if (rectTransform) rectTransform->SetAnchoredPosition(ClampedToBorder());
}

void UITrackerPointer::UpdatePositionNoHide(const engine::FrustumPlanes& planes) {
  float angle = 0;
  if (!Locate(planes, angle)) return;
  transform().SetLocalScale(glm::vec3(1));
  if (isOffScreen) {
    SetArrowAngle(angle);
    if (rectTransform) rectTransform->SetAnchoredPosition(ClampedToBorder());
  } else {
    SetArrowAngle(270);
    if (rectTransform) rectTransform->SetAnchoredPosition(targetAnchoredPosition);
  }
  if (holderRectTransform) {
    // The pulse runs from 0 to 1, so the holder moves between 0 and moveDelta.
    yPosition = moveDelta * SinPulse(engine::Time::time());
    holderRectTransform->SetAnchoredPosition({0, yPosition});
  }
}

float UITrackerPointer::SinPulse(float time) const {
  return (std::sin(moveFrequency * glm::two_pi<float>() * time) + 1) * 0.5f;
}

int UITrackerPointer::GetAngleFromVector(glm::vec2 direction) {
  float degrees = glm::degrees(std::atan2(direction.y, direction.x));
  if (degrees < 0) degrees += 360;
  // Straight down is -90, shifted to 270; the modulo folds 359.6, which rounds to 360, back to 0.
  return static_cast<int>(std::lround(degrees)) % 360;
}
