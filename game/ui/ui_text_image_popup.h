#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/routine/routines.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// An icon with a number that flies across the screen, for instance a coin from where it was picked
// up to the money bar. It moves in the local space of its parent rectangle (the popup layer).
class UITextImagePopup : public engine::Component {
 public:
  // Set by the template.
  engine::Image* _iconImage = nullptr;
  engine::Text* _amountText = nullptr;

  engine::RectTransform* parentRectTransform = nullptr;

  void Awake() override;

  engine::RectTransform& RectTransform() const;
  void UpdateAmount(int amount);
  void UpdateText(std::string_view text);
  void UpdateIcon(const engine::Sprite* sprite);
  void PopAnimation();
  // Out to firstPoint in 0.2 s, then on to endPoint in 0.2 to 0.5 s, then OnCompeted(this).
  void MoveSequence(glm::vec2 firstPoint, glm::vec2 endPoint, std::function<void(UITextImagePopup&)> OnCompeted);
  void Initialize(glm::vec3 startPosition, glm::vec3 endPosition, std::function<void()> callback);
  // A curved flight, slow at first and faster every frame, between the screen places of two world points.
  void MoveTo(glm::vec3 startPosition, glm::vec3 endPosition, std::function<void()> callback);

 private:
  engine::Routine MoveRoutine(glm::vec2 p2, std::function<void()> callback);
  bool LocalPointOf(glm::vec3 worldPoint, glm::vec2& local) const;

  engine::RectTransform* rectTransform = nullptr;
  engine::Sequence moveSequence;
};
