#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "game/pools/pool_return.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace UISystem {

// A short text over a character's head or an item ("MAX", "+5") that rises and fades out over its
// lifetime, then goes back to its pool.
class UIWorldPopup : public engine::Component {
 public:
  // Set by the template.
  engine::RectTransform* rectTransform = nullptr;
  engine::RectTransform* mainRectTransform = nullptr;
  engine::Text* description = nullptr;
  engine::RectTransform* mainIcon = nullptr;
  engine::Image* icon = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::AnimationCurve colorCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // eases the fade
  float yOffset = 1;                                                               // how far it rises

  void SetText(std::string_view value, engine::Color color);
  // Shown at full size, facing the camera; rises and fades for `delay` seconds.
  void Initialize(float delay);
  void PopAnimation(float delay);
  // Run by its pool when it takes the pop-up back: a rise still running would give it back again later.
  void ResetForPool() { popSequence.Kill(); }
  // The way back to the pool that made it (set by that pool).
  PoolSystem::PoolReturn poolReturn;

 private:
  engine::Sequence popSequence;
};

}  // namespace UISystem
